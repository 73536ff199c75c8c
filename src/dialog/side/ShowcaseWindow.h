#pragma once
// The showcase: a gallery of the motifs in the user's motif folder, each shown by a frame of
// its animation that the engine renders for the thumbnail.

#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSize>
#include <QTimer>

#include <string>
#include <vector>

namespace tidepane {

// A motif of a folder: a profile that has a picture beside it.
struct ShowcaseMotif {
    std::string profile;
    std::string picture;
    QString name;  // the profile's base name
};

// The motifs of the folder in listing order.
std::vector<ShowcaseMotif> MotifsIn(const std::string& folder);

// A frame of the motif's animation on a canvas of the given size after `frames` frames, as a
// motif after the first shows it: without the start logo.
QImage RenderThumbnail(const ShowcaseMotif& motif, QSize size, int frames);

class ShowcaseWindow final : public QDialog {
public:
    // Shows the motifs of the user's motif folder (or the given one); thumbnails are rendered
    // one at a time while the window is open.
    explicit ShowcaseWindow(QWidget* parent = nullptr, const std::string& folder = {});

    QListWidget& Gallery() { return gallery_; }
    // Renders every thumbnail still missing at once.
    void RenderAll();

private:
    void RenderNext();

    std::vector<ShowcaseMotif> motifs_;
    std::size_t rendered_ = 0;
    QListWidget gallery_;
    QPushButton close_;
    QTimer renderTimer_;
};

}  // namespace tidepane
