/*
 * Builds the first start's waiting window and wraps it in the three callbacks of a
 * CopyProfileWindow: show, close, and a warning for sample motifs that could not be set up. All
 * three share one holder, so close and the warning reach the window that show created.
 */
#include "app/CopyProfileWindow.h"

#include "app/DisplayTexts.h"
#include "settings/texts/Texts.h"
#include "settings/program/UserLanguage.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tidepane {

namespace {

// Numbers of texts in the string table, read through TextIn in the user's language.
constexpr std::int32_t kPleaseWait = 69;
constexpr std::int32_t kSamplesNotSetUp = 1150;

// This message is not in the string table; every language other than German and Italian gets
// English.
QString FolderMessage(std::int32_t language) {
    switch (language) {
    case kLanguageGerman:
        return QStringLiteral("korvani® tidepane legt ein Motiv-Verzeichnis in 'Eigene Dateien' an!");
    case kLanguageItalian:
        return QStringLiteral("korvani® tidepane crea una cartella dei motivi in 'Documenti'!");
    default: return QStringLiteral("korvani® tidepane is creating a motif folder in 'Documents'!");
    }
}

}  // namespace

frmCopyProfile::frmCopyProfile(std::int32_t language) {
    setWindowTitle(QStringLiteral("korvani® tidepane"));
    // CustomizeWindowHint with only the title hint gives a title bar without the default buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // 312 by 88 pixels.
    setFixedSize(4680 / 15, 1320 / 15);

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/app/preview.jpg"))
                           .scaled(96, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(TextIn(language, kPleaseWait), this));
    auto* message = new QLabel(FolderMessage(language), this);
    message->setWordWrap(true);
    texts->addWidget(message);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(texts, 1);
}

CopyProfileWindow MakeCopyProfileWindow() {
    // Each lambda keeps the shared holder alive after this function returns; a second show
    // replaces and destroys the earlier window.
    auto window = std::make_shared<std::unique_ptr<frmCopyProfile>>();
    return CopyProfileWindow{
        [window] {
            *window = std::make_unique<frmCopyProfile>(UserLanguage());
            frmCopyProfile& frm = **window;
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                QRect place = frm.geometry();
                place.moveCenter(screen->geometry().center());
                frm.move(place.topLeft());
            }
            frm.show();
            // Keep the window painted while the start waits.
            QEventLoop wait;
            // The local loop handles paint and other events until the timer quits it; only then
            // does show return.
            QTimer::singleShot(kCopyProfileWaitingTime, &wait, &QEventLoop::quit);
            wait.exec();
        },
        [window] { window->reset(); },
        [window](const std::string& reason) {
            // window->get() is null before show and after close, and the warning then has no
            // parent.
            QMessageBox::warning(window->get(), QStringLiteral("korvani® tidepane"),
                                 TextIn(UserLanguage(), kSamplesNotSetUp) + QStringLiteral("\n\n") +
                                     QString::fromStdString(reason));
        },
    };
}

}  // namespace tidepane
