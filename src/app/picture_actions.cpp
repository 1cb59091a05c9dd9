/*
 * Connects the thumbnails' menus to saving and printing. Each route first takes a finished image
 * through Take, then hands it to Write or Print, which report their own failures. The routes with
 * a dialog and those without share these steps, so they differ only in where the file name or
 * printer comes from. A null image ends a route early.
 */
#include "app/picture_actions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <exception>
#include <string>

#include "app/form_vrell.h"
#include "app/picture_export.h"
#include "coloring/picture_pixels.h"
#include "coloring/vrell_room.h"
#include "engine/world.h"
#include "image/kp8_library.h"
#include "qt/qt_user_interface.h"

namespace vrell {

namespace {

QString SaveFailed() {
  return QCoreApplication::translate("Pictures", "The picture could not be saved.");
}

QString PrintFailed() {
  return QCoreApplication::translate("Pictures", "The picture could not be printed.");
}

}  // namespace

// The form is the QObject parent and so deletes this object, which keeps only references to the
// form and the user interface.
TPictureActions::TPictureActions(TFormVrell& form, TQtUserInterface& ui)
    : QObject(&form), Form_(form), UI_(ui) {
  for (int i = 0; i < 4; ++i) {
    TPaletteView* box = form.PicBoxes[static_cast<std::size_t>(i)];
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // Boxes count from 0 and pictures from 1, so box 0 opens the menu of picture 1.
    connect(box, &QWidget::customContextMenuRequested, this, [this, box, i](const QPoint& at) {
      QMenu* menu = MakeMenu(i + 1, box);
      // popup returns at once while the menu is still open, so the menu has to delete itself when
      // it closes.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(box->mapToGlobal(at));
    });
  }
}

QMenu* TPictureActions::MakeMenu(int n, QWidget* parent) {
  auto* menu = new QMenu(parent);
  connect(menu->addAction(QCoreApplication::translate("Pictures", "Save picture as image...")),
          &QAction::triggered, this, [this, n] { SavePicture(n); });
  connect(menu->addAction(QCoreApplication::translate("Pictures", "Print picture...")),
          &QAction::triggered, this, [this, n] { PrintPicture(n); });
  return menu;
}

int TPictureActions::CurrentPicture() const {
  TWorld* world = Form_.Core().GetWorld();
  if (world == nullptr) return 0;
  const coloring::TVrellRoom* room = coloring::PictureRoom(world->CurrentRoom);
  return room != nullptr ? room->PictureNumber() : 0;
}

QImage TPictureActions::PictureImage(int n, int scale) const {
  const TWorld* world = Form_.Core().GetWorld();
  TKP8Library* library = Form_.Core().Library();
  // Checked before the palette is read through the library below.
  if (world == nullptr || library == nullptr) return {};
  coloring::TVrellRoom* room = coloring::PictureRoom(*world, n);
  if (room == nullptr) return {};
  // The qualified name picks the free function; the plain one would find this member, which has
  // the same name.
  return vrell::PictureImage(coloring::RenderPicturePixels(room->Picture()),
                             library->GetHPal()->Entries, scale);
}

void TPictureActions::ShowFailure(const QString& text) {
  UI_.MessageBox(TMessageKind::Error, TMessageButtons::Ok, text.toStdString());
}

// A null result means either that there is no such picture, which is passed over silently, or that
// an exception was already shown in a box. Callers therefore stop without a message of their own.
QImage TPictureActions::Take(int n, int scale, const QString& failure) {
  try {
    return PictureImage(n, scale);
  } catch (const std::exception& error) {
    ShowFailure(failure + "\r\n\r\n" + QString::fromStdString(error.what()));
    return {};
  }
}

bool TPictureActions::Write(const QImage& image, const QString& fileName) {
  // WritePng answers with an empty text on success. It writes through a QSaveFile, so a failed
  // save leaves an existing file of that name as it was.
  const QString reason = WritePng(image, fileName);
  if (reason.isEmpty()) return true;
  ShowFailure(
      QString("%1\r\n\r\n%2\r\n%3").arg(SaveFailed(), QDir::toNativeSeparators(fileName), reason));
  return false;
}

bool TPictureActions::Print(const QImage& image, QPrinter& printer) {
  if (vrell::PrintPicture(printer, image)) return true;
  ShowFailure(PrintFailed() + "\r\n\r\n" +
              QCoreApplication::translate("Pictures", "The printer did not start."));
  return false;
}

bool TPictureActions::SavePictureAs(int n, const QString& fileName) {
  const QImage image = Take(n, kDefaultPictureScale, SaveFailed());
  return !image.isNull() && Write(image, fileName);
}

bool TPictureActions::PrintPictureOn(int n, QPrinter& printer) {
  // Scale 1 is enough here, because vrell::PrintPicture enlarges the pixels itself to suit the
  // paper.
  const QImage image = Take(n, 1, PrintFailed());
  return !image.isNull() && Print(image, printer);
}

std::unique_ptr<QFileDialog> TPictureActions::MakeSaveDialog(int n) {
  auto dialog = std::make_unique<QFileDialog>(
      &Form_, QCoreApplication::translate("Pictures", "Save picture as image"),
      QDir(PictureFolder()).filePath(SuggestedPictureName(n)),
      QCoreApplication::translate("Pictures", "PNG images (*.png)"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // A name typed without an ending gets one: "house" is saved as "house.png".
  dialog->setDefaultSuffix("png");
  return dialog;
}

void TPictureActions::SavePicture(int n) {
  // The picture is taken before the dialog opens: the game goes on meanwhile.
  const QImage image = Take(n, kDefaultPictureScale, SaveFailed());
  if (image.isNull()) return;
  const std::unique_ptr<QFileDialog> dialog = MakeSaveDialog(n);
  // Cancel leaves here and nothing is written; the image taken above is simply dropped.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  Write(image, dialog->selectedFiles().first());
}

void TPictureActions::PrintPicture(int n) {
  const QImage image = Take(n, 1, PrintFailed());
  if (image.isNull()) return;
  // Declared before the dialog, which keeps a pointer to it, so the printer is destroyed after the
  // dialog.
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens so that it starts out in landscape; vrell::PrintPicture sets
  // landscape again, whatever was chosen in between.
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QCoreApplication::translate("Pictures", "Picture %1").arg(n));
  QPrintDialog dialog(&printer, &Form_);
  dialog.setWindowTitle(QCoreApplication::translate("Pictures", "Print picture"));
  if (dialog.exec() != QDialog::Accepted) return;
  Print(image, printer);
}

}  // namespace vrell
