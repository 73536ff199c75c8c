/*
 * Implements the DialogPrompts interface with Qt's message boxes and Qt's own widget dialogs in
 * place of native ones. Most methods build a dialog, run it modally, and turn the user's answer
 * into an enum, an optional or a bool. The file dialog takes its filter strings from QtFilterOf.
 * For a thumbnail request it also gets a preview label that decodes the highlighted file through
 * DecodePictureFile within fixed limits. The font dialog gets an extra colour row whose button
 * writes into a variable that ChooseFont returns beside the font. Both additions need the dialog
 * to use a QGridLayout and are skipped otherwise.
 */
#include "dialog/widgets/QtDialogPrompts.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "base/RegularFile.h"
#include "platform/PictureFile.h"
#include "dialog/widgets/UiText.h"

namespace tidepane {

namespace {

// What the preview beside the file list reads and decodes of a picture at most.
constexpr std::size_t kPreviewMaxBytes = 64 * kMegabyte;
constexpr int kPreviewDecodeLimitMegabytes = 256;

// MessageIcon::None and any value outside the enum fall through to QMessageBox::NoIcon.
QMessageBox::Icon QtIconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None: break;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Qt's filter text for one filter: the label the list shows, then the patterns Qt matches
// with. Names on this file system are case-sensitive, so each pattern also comes in upper
// case ("*.jpg *.JPG"); the dialog hides this second part.
QString QtFilterOf(const FileFilter& filter) {
    QStringList patterns;
    // Empty pieces, from doubled or trailing semicolons, are dropped.
    for (const QString& pattern : filter.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        patterns << pattern;
        // Example: "*.jpg;*.png" gives "*.jpg *.JPG *.png *.PNG", while a pattern with no
        // lower-case letters, such as "*", is not doubled.
        if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
    }
    return filter.label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// A picture preview beside the file list, standing for a thumbnail view of the folder; it
// shows the file the dialog proposes at first.
void AddPicturePreview(QFileDialog& dialog, const QString& proposedFile) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Without a grid layout no preview is added and the dialog runs unchanged.
    if (!grid) return;
    auto* preview = new QLabel(&dialog);
    // At least 12 by 9 line heights, so it scales with the font: with 16-pixel lines, 192 by 144
    // pixels.
    preview->setMinimumSize(dialog.fontMetrics().height() * 12, dialog.fontMetrics().height() * 9);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAccessibleName(QStringLiteral("Preview"));
    // Placed in a new column right of the existing ones, spanning every current row.
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    const auto show = [preview](const QString& path) {
        // Only a regular file is decoded, and only one the decoder takes without delay: a FIFO
        // or a JPEG of endless scans would block the dialog.
        const QImage picture = DecodePictureFile(QFile::encodeName(path).toStdString(), kPreviewMaxBytes,
                                                 kPreviewDecodeLimitMegabytes);
        // A null image, as for a path that does not decode, clears the preview; a decoded one is
        // scaled to the label's content area, keeping its aspect ratio.
        preview->setPixmap(picture.isNull() ? QPixmap()
                                            : QPixmap::fromImage(picture.scaled(preview->contentsRect().size(),
                                                                                Qt::KeepAspectRatio,
                                                                                Qt::SmoothTransformation)));
    };
    // The preview follows the highlighted entry; with the label as context object, the connection
    // ends when the label is destroyed.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, show);
    // Shows the proposed file at once, because currentChanged has not fired yet.
    show(proposedFile);
}

// A colour button with a swatch added to the font dialog, as the text line needs both.
void AddColorChoice(QFontDialog& dialog, const QColor& initial, QColor& chosen) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Set before the grid check, so ChooseFont returns the initial colour even when no button can
    // be added.
    chosen = initial;
    if (!grid) return;
    auto* button = new QPushButton(UiText(117), &dialog);
    auto* swatch = new QLabel(&dialog);
    swatch->setMinimumSize(48, 20);
    swatch->setAutoFillBackground(true);
    const auto showColor = [swatch](const QColor& color) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, color);
        swatch->setPalette(palette);
    };
    showColor(initial);
    // A new row below all existing ones: button in column 0, swatch in column 1.
    const int row = grid->rowCount();
    grid->addWidget(button, row, 0);
    grid->addWidget(swatch, row, 1);
    // The lambda writes through references to the dialog and the caller's colour, so both must
    // outlive the dialog's exec; ChooseFont keeps them on its stack for that time.
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, showColor] {
        const QColor color = QColorDialog::getColor(chosen, &dialog, QString(), QColorDialog::DontUseNativeDialog);
        // A cancelled colour dialog gives an invalid colour and leaves the choice as it was.
        if (!color.isValid()) return;
        chosen = color;
        showColor(color);
    });
}

}  // namespace

QString ApplicationTitle() { return QStringLiteral("korvani® tidepane"); }

void QtDialogPrompts::ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) {
    QMessageBox box(QtIconOf(icon), ApplicationTitle(), text, QMessageBox::Ok, owner);
    box.exec();
}

bool QtDialogPrompts::AskYesNo(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No, owner);
    // Any answer but Yes, including closing the box, yields false.
    return box.exec() == QMessageBox::Yes;
}

SaveChangesAnswer QtDialogPrompts::AskSaveChanges(QWidget* owner) {
    // NoButton so only the three buttons added below appear; each role sets the button's place and
    // keyboard behaviour.
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), UiText(kSaveChangesText), QMessageBox::NoButton, owner);
    QPushButton* save = box.addButton(UiText(kSaveAnswerText), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(UiText(kDiscardAnswerText), QMessageBox::DestructiveRole);
    QPushButton* back = box.addButton(UiText(kBackAnswerText), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and closing the box both pick back.
    box.setEscapeButton(back);
    box.exec();
    if (box.clickedButton() == save) return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard) return SaveChangesAnswer::Discard;
    // Reached for back and for any way of closing that clicked neither other button.
    return SaveChangesAnswer::Back;
}

std::optional<FileDialogAnswer> QtDialogPrompts::ChooseFile(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog dialog(owner, request.title, request.directory);
    // DontConfirmOverwrite lets a save go through to an existing file without asking.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                      QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name, existing or new.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << QtFilterOf(filter);
    dialog.setNameFilters(filters);
    // An empty name leaves the dialog's default selection.
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    if (request.view == FileDialogView::Thumbnails) {
        AddPicturePreview(dialog, QDir(request.directory).filePath(request.fileName));
    }
    else dialog.setViewMode(QFileDialog::List);
    // At least 760 by 480 pixels, larger when the contents ask for more.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 480)));
    // Cancelling, or accepting with nothing selected, yields no answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The filter index counts in request.filters; when the shown filter is not in the list,
    // indexOf gives -1, which max turns into 0, the first filter.
    return FileDialogAnswer{dialog.selectedFiles().front(),
                            static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

std::optional<QColor> QtDialogPrompts::ChooseColor(QWidget* owner, const QColor& initial,
                                                   const std::vector<QColor>& customColors) {
    // Only as many colours as Qt has custom slots are set; extra ones are ignored. The slots are
    // static, so they stay set for later colour dialogs.
    for (std::size_t i = 0; i < customColors.size() && i < static_cast<std::size_t>(QColorDialog::customCount()); ++i) {
        QColorDialog::setCustomColor(static_cast<int>(i), customColors[i]);
    }
    const QColor color = QColorDialog::getColor(initial, owner, QString(), QColorDialog::DontUseNativeDialog);
    // An invalid colour means the dialog was cancelled.
    if (!color.isValid()) return std::nullopt;
    return color;
}

std::optional<FontChoice> QtDialogPrompts::ChooseFont(QWidget* owner, const FontChoice& initial) {
    QFontDialog dialog(initial.font, owner);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Filled by AddColorChoice and changed by its button while exec runs.
    QColor chosenColor;
    AddColorChoice(dialog, initial.color, chosenColor);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FontChoice{dialog.selectedFont(), chosenColor};
}

void QtDialogPrompts::RunModal(QDialog& window) { window.exec(); }

bool QtDialogPrompts::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace tidepane
