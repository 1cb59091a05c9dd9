/*
 * Installs the catalogues of one language code into the application and keeps each translator
 * alive until the object is destroyed, which takes them out again. Install builds the file names
 * and InstallFile does the loading.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "settings/language.h"

namespace vrell {

TTranslations::~TTranslations() {
  for (const auto& translator : Installed_)
    QCoreApplication::removeTranslator(translator.get());
}

bool TTranslations::InstallFile(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  // A translator that fails here is destroyed on return, so Installed_ holds only installed ones.
  if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get()))
    return false;
  Installed_.push_back(std::move(translator));
  return true;
}

bool TTranslations::Install(const std::string& language, const QString& folder) {
  if (language.empty() || language == kEnglish) return false;
  const QString code = QString::fromStdString(language);
  const QDir ours(folder);
  // Qt's own texts first, so that ours, installed later, are asked first.
  const QDir qt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // For "de" this tries qtbase_de.qm, then vrell_qt_de.qm; neither result changes what Install
  // returns.
  if (!InstallFile(qt.filePath(QStringLiteral("qtbase_%1.qm").arg(code))))
    InstallFile(ours.filePath(QStringLiteral("vrell_qt_%1.qm").arg(code)));
  return InstallFile(ours.filePath(QStringLiteral("vrell_%1.qm").arg(code)));
}

QString TranslationsFolder() {
  // The canonical path follows symbolic links, so a linked program still finds its folder.
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  return QDir(QFileInfo(program).path()).filePath(QStringLiteral("translations"));
}

bool IsRightToLeft(const std::string& language) {
  return language == "he";
}

}  // namespace vrell
