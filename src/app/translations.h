#pragma once
// The catalogues of the game's language, installed into the application:
// ours (vrell_<code>.qm, from the folder "translations" beside the program)
// and Qt's own for its dialogs and buttons (qtbase_<code>.qm from Qt's
// translations folder; where Qt has none for a language, our
// vrell_qt_<code>.qm in its place). English loads nothing.

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

namespace vrell {

class TTranslations {
 public:
  TTranslations() = default;
  TTranslations(const TTranslations&) = delete;
  TTranslations& operator=(const TTranslations&) = delete;
  // Takes the catalogues out of the application again.
  ~TTranslations();

  // Loads and installs Language's catalogues from Folder (and Qt's); needs
  // an application object. Returns whether our own catalogue was found.
  bool Install(const std::string& language, const QString& folder);
  // Installs one catalogue file, for the tests' pseudo-language.
  bool InstallFile(const QString& file);

 private:
  std::vector<std::unique_ptr<QTranslator>> Installed_;
};

// The folder of the catalogues, beside the running program.
QString TranslationsFolder();

// Whether a language is written right to left.
bool IsRightToLeft(const std::string& language);

}  // namespace vrell
