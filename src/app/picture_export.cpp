#include "app/picture_export.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <iostream>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "engine/main_window_core.h"
#include "game/saved_pictures.h"

namespace vrell {

namespace {

// A printed picture pixel is drawn from at least this many image pixels per
// inch of paper; a printer that smooths the image then blurs only the
// outermost sliver of each block.
constexpr int kPrintDotsPerInch = 300;
constexpr int kMaxPrintEnlargement = 8;

// Writes Image into File (open), leaving it uncommitted. An empty text on
// success, otherwise why it failed.
QString WriteInto(QSaveFile& file, const QImage& image) {
  QImageWriter writer(&file, "png");
  if (!writer.write(image)) {
    const QString reason = writer.errorString();
    file.cancelWriting();
    return reason;
  }
  return {};
}

QString Reason(const QString& fileName, const QString& reason) {
  return QDir::toNativeSeparators(fileName) + ": " + reason;
}

// "a", "a and b", "a, b and c": the files' names without their folder.
QString NameList(const std::vector<std::unique_ptr<QSaveFile>>& files, std::size_t from,
                 std::size_t to) {
  QString list;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) list += i + 1 == to ? " and " : ", ";
    list += QFileInfo(files[i]->fileName()).fileName();
  }
  return list;
}

}  // namespace

QImage PictureImage(const TPixelImage& pixels, const TPaletteEntries& palette, int scale) {
  scale = std::clamp(scale, 1, kMaxExportScale);
  QList<QRgb> colors(256);
  for (std::size_t i = 0; i < 256; ++i)
    colors[static_cast<qsizetype>(i)] = qRgb(palette[i].Red, palette[i].Green, palette[i].Blue);
  QImage image(pixels.Width * scale, pixels.Height * scale, QImage::Format_Indexed8);
  if (image.isNull()) return image;
  image.setColorTable(colors);
  for (int y = 0; y < pixels.Height; ++y) {
    const std::uint8_t* in = pixels.Pixels.data() + static_cast<std::size_t>(y) * pixels.Width;
    uchar* first = image.scanLine(y * scale);
    for (int x = 0; x < pixels.Width; ++x)
      std::fill_n(first + x * scale, scale, in[x]);
    for (int copy = 1; copy < scale; ++copy)
      std::copy_n(first, image.width(), image.scanLine(y * scale + copy));
  }
  return image;
}

QString WritePng(const QImage& image, const QString& fileName) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (QString reason = WriteInto(file, image); !reason.isEmpty()) return reason;
  if (!file.commit()) return file.errorString();
  return {};
}

QString PictureFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString base = pictures.isEmpty() ? QDir::homePath() : pictures;
  const QString folder =
      QDir(base).filePath(QString::fromStdString(TMainWindowCore::ApplicationTitle()));
  return QDir().mkpath(folder) ? folder : base;
}

QString SuggestedPictureName(int pictureNumber) {
  // The name is the family's: "Picture 3 2026-12-17 10-30.png" in their
  // language.
  return QCoreApplication::translate("Pictures", "Picture %1 %2.png")
      .arg(pictureNumber)
      .arg(QDateTime::currentDateTime().toString("yyyy-MM-dd HH-mm"));
}

bool PrintPicture(QPrinter& printer, const QImage& picture) {
  printer.setPageOrientation(QPageLayout::Landscape);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the top-left of the area inside the margins.
  const QRectF area(QPointF(0, 0),
                    printer.pageLayout().paintRectPixels(printer.resolution()).size());
  const double fit = std::min(area.width() / picture.width(), area.height() / picture.height());
  const QSizeF size(picture.width() * fit, picture.height() * fit);
  const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
  const double inches = size.width() / printer.resolution();
  const int enlarge =
      std::clamp(static_cast<int>(std::ceil(inches * kPrintDotsPerInch / picture.width())), 1,
                 kMaxPrintEnlargement);
  const QImage blocks =
      enlarge == 1
          ? picture
          : picture.scaled(picture.size() * enlarge, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, blocks);
  return painter.end();
}

QString CommitInOrder(const std::vector<std::unique_ptr<QSaveFile>>& files) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (files[i]->commit()) continue;
    QString text = Reason(files[i]->fileName(), files[i]->errorString());
    if (i > 0) {
      text += QString("; %1 %2 written, %3 %4 not")
                  .arg(NameList(files, 0, i), i == 1 ? "was" : "were",
                       NameList(files, i, files.size()), files.size() - i == 1 ? "was" : "were");
    }
    // The files after the failed one are dropped unwritten.
    for (std::size_t rest = i + 1; rest < files.size(); ++rest)
      files[rest]->cancelWriting();
    return text;
  }
  return {};
}

int ExportSavedPictures(const QString& folder, int scale, const std::string& libraryFile) {
  TSavedPictures saved;
  try {
    saved = ReadSavedPictures(libraryFile);
  } catch (const std::exception& error) {
    // Messages made for a box break their lines; a terminal gets one line.
    std::cerr << "vrell: "
              << QString::fromStdString(error.what())
                     .replace("\r\n\r\n", " ")
                     .replace("\r\n", " ")
                     .toStdString()
              << "\n";
    return 1;
  }
  if (!QDir().mkpath(folder)) {
    std::cerr << "vrell: the folder \"" << QDir::toNativeSeparators(folder).toStdString()
              << "\" cannot be made.\n";
    return 1;
  }
  // All four are written before any replaces a file, so a failure while
  // writing leaves the folder as it was; a rename that fails after others
  // did is reported with the files it left replaced.
  std::vector<std::unique_ptr<QSaveFile>> files;
  for (std::size_t i = 0; i < saved.Pictures.size(); ++i) {
    const QString name = QDir(folder).filePath(QString("picture-%1.png").arg(i + 1));
    auto file = std::make_unique<QSaveFile>(name);
    QString reason;
    if (!file->open(QIODevice::WriteOnly)) {
      reason = file->errorString();
    } else {
      reason = WriteInto(*file, PictureImage(saved.Pictures[i], saved.Palette, scale));
    }
    if (!reason.isEmpty()) {
      for (auto& written : files)
        written->cancelWriting();
      std::cerr << "vrell: " << Reason(name, reason).toStdString() << "\n";
      return 1;
    }
    files.push_back(std::move(file));
  }
  if (const QString reason = CommitInOrder(files); !reason.isEmpty()) {
    std::cerr << "vrell: " << reason.toStdString() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vrell
