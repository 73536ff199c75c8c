#pragma once
// frmScrPreview: the still preview inside a foreign window (/p ID). It shows one stored
// picture stretched over the whole window, follows the window's size and ends the program
// when the window is destroyed. No animation runs in it.

#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <memory>

namespace tidepane {

class ForeignWindowWatcher;

class frmScrPreview final : public QWidget {
public:
    frmScrPreview();
    ~frmScrPreview() override;

    // Makes the window a child of the foreign window parentId.
    void EmbedIn(std::uint32_t parentId);
    // Stretches the picture to the window's full width and height.
    void ResizeImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    QImage scaled_;
    std::unique_ptr<QWindow> parent_;
};

// The preview path: places the preview window into the foreign window parentId at that
// window's size and shows it; the program then lives until the foreign window is gone.
// Returns false when the window does not exist.
bool StartPreview(frmScrPreview& frm, std::uint32_t parentId,
                  std::unique_ptr<ForeignWindowWatcher>& watcher);

}  // namespace tidepane
