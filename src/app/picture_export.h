#pragma once
// Pictures out of the game on Qt: palette indices become an image enlarged by
// whole pixels, image files are written whole or not at all, and printing
// puts the picture alone on a landscape page, as large as the margins allow.

#include <QImage>
#include <QString>

#include "image/kp8_writer.h"
#include "platform/palette_device.h"

#include <memory>
#include <vector>

class QPrinter;
class QSaveFile;

namespace vrell {

constexpr int kDefaultPictureScale = 4;

// Every picture pixel becomes a Scale x Scale block of its palette colour
// (Scale limited to 1 .. kMaxExportScale).
QImage PictureImage(const TPixelImage& pixels, const TPaletteEntries& palette, int scale);

// Writes Image as a PNG file through a temporary file that replaces FileName
// only once it is complete. Answers an empty text, or the reason it failed.
QString WritePng(const QImage& image, const QString& fileName);

// The folder offered for saved pictures: the user's pictures folder with a
// folder named after the game, made when missing (when that fails, the
// pictures folder itself).
QString PictureFolder();
// "Picture N YYYY-MM-DD HH-MM.png" for the current local time.
QString SuggestedPictureName(int pictureNumber);

// Prints Picture (at scale 1) on Printer: landscape, centred within the
// margins, every picture pixel a sharp block. False when the printer could
// not start.
bool PrintPicture(QPrinter& printer, const QImage& picture);

// Commits Files, each written and open, one after another. Answers an empty
// text when all were committed; otherwise why the first that failed did, and,
// when some before it were committed, which files now hold the new pictures
// and which do not (a rename can fail after others succeeded, so a set of
// files is never replaced all at once).
QString CommitInOrder(const std::vector<std::unique_ptr<QSaveFile>>& files);

// The command line's export: the four pictures of the automatic saved game
// as picture-1.png to picture-4.png in Folder (made when missing), each
// enlarged Scale times. Needs no display. Answers the exit status; problems
// go to standard error.
int ExportSavedPictures(const QString& folder, int scale, const std::string& libraryFile);

}  // namespace vrell
