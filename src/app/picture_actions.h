#pragma once
// Saving and printing the child's pictures from the main window: a menu on
// each thumbnail (right click), and the main window's save and print
// commands in a picture room. Each action takes the picture as it is at that
// moment; the dialogs come after.

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

class QFileDialog;
class QMenu;
class QPrinter;

namespace vrell {

class TFormVrell;
class TQtUserInterface;

class TPictureActions : public QObject {
  Q_OBJECT

 public:
  TPictureActions(TFormVrell& form, TQtUserInterface& ui);

  // The picture of the current room (1 to 4), or 0 outside the picture rooms.
  int CurrentPicture() const;
  // Picture N in its palette colours, enlarged Scale times; null when the
  // game has no such picture.
  QImage PictureImage(int n, int scale) const;

  // Asks for a file name in the pictures folder and saves picture N there.
  void SavePicture(int n);
  // Asks for a printer and prints picture N; Cancel prints nothing.
  void PrintPicture(int n);
  // Saves picture N into FileName at the usual size; a failure is shown in a
  // box naming the file and the reason. Answers whether it was saved.
  bool SavePictureAs(int n, const QString& fileName);
  // Prints picture N on Printer without asking; a failure is shown in a box.
  bool PrintPictureOn(int n, QPrinter& printer);

  // The thumbnail menu of picture N (tests look at its entries).
  QMenu* MakeMenu(int n, QWidget* parent);
  // The dialog that asks where to save picture N (tests look at it).
  std::unique_ptr<QFileDialog> MakeSaveDialog(int n);

 private:
  void ShowFailure(const QString& text);
  // Picture N, or a null image after telling Failure and the reason.
  QImage Take(int n, int scale, const QString& failure);
  bool Write(const QImage& image, const QString& fileName);
  bool Print(const QImage& image, QPrinter& printer);

  TFormVrell& Form_;
  TQtUserInterface& UI_;
};

}  // namespace vrell
