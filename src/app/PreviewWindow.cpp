/*
 * Shows a still preview window that loads one picture, stretches it to the widget on every resize
 * and paints it from the top-left corner. StartPreview embeds the window in the foreign window and
 * sizes it to that window. It then hands the caller a watcher that resizes the window with its
 * host and exits the event loop when the host goes away.
 */
#include "app/PreviewWindow.h"

#include "app/ForeignWindow.h"
#include "base/Trace.h"

#include <QCoreApplication>
#include <QPainter>

#include <string>

namespace tidepane {

frmScrPreview::frmScrPreview() : picture_(QStringLiteral(":/app/preview.jpg")) {
    setObjectName(QStringLiteral("frmScrPreview"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

frmScrPreview::~frmScrPreview() {
    // The native window goes before the parent's stand-in that holds it.
    if (parent_) destroy();
}

void frmScrPreview::EmbedIn(std::uint32_t parentId) { parent_ = EmbedInto(*this, parentId); }

void frmScrPreview::ResizeImage() {
    // A zero-sized widget skips the scaling, and scaled_ keeps its previous picture.
    if (size().isEmpty()) return;
    scaled_ = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    update();
}

void frmScrPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, scaled_);
}

void frmScrPreview::resizeEvent(QResizeEvent* /*event*/) { ResizeImage(); }

bool StartPreview(frmScrPreview& frm, std::uint32_t parentId,
                  std::unique_ptr<ForeignWindowWatcher>& watcher) {
    Trace("StartPreview hThumb: " + std::to_string(parentId));
    Trace("frm.Name: " + frm.objectName().toStdString());

    const auto size = XConnection().WindowSize(parentId);
    // Without a size the foreign window is taken as absent; nothing has been embedded or shown
    // yet.
    if (!size) return false;
    Trace("GetClientRect left: 0top: 0right " + std::to_string(size->width()) +
          "bottom: " + std::to_string(size->height()));

    frm.EmbedIn(parentId);
    Trace("SetParent: " + std::to_string(parentId) + "Err: 0");
    frm.setGeometry(0, 0, size->width(), size->height());
    Trace("SetWindowPos: 1Err: 0");
    frm.ResizeImage();
    frm.show();

    // The resize callback holds frm by reference, so frm must outlive the watcher stored in the
    // caller's pointer.
    watcher = std::make_unique<ForeignWindowWatcher>(
        parentId, [&frm](QSize newSize) { frm.resize(newSize); },
        [] { QCoreApplication::exit(0); });
    return true;
}

}  // namespace tidepane
