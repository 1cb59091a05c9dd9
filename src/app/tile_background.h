#pragma once
// The main window's background: one library image repeated in rows and
// columns from the window's top-left corner. The image is turned into
// colours once; painting a part of the window draws only the tiles over it.
// While the library or the image is missing it shows a black cross-hatch.
// At zoom Z every tile pixel is a Z x Z block and the grid is Z times wider.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vrell {

class TKP8Library;
class TImageNode;

class TTileBackground : public QWidget {
  Q_OBJECT

 public:
  explicit TTileBackground(QWidget* parent = nullptr);
  ~TTileBackground() override;

  QString ImageName() const { return ImageName_; }
  void SetImageName(const QString& name);
  // The library the image comes from; null lets go of it.
  void SetLibrary(TKP8Library* library);
  bool HasTile() const { return !Tile_.isNull(); }
  void SetZoom(int zoom);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DropImage();
  void LoadTile();

  QString ImageName_ = "tile";
  // Registered with the library, which clears it when the library goes.
  TKP8Library* Library_ = nullptr;
  TImageNode* Node_ = nullptr;
  QPixmap Tile_;
  int Zoom_ = 1;
};

}  // namespace vrell
