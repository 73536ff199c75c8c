#pragma once
// The dialogs of DialogPrompts as Qt's own windows. File, colour and font dialogs are Qt's
// widget dialogs, so they look the same on every desktop and carry our additions: a picture
// preview beside the file list, the custom colours, a colour button in the font dialog.

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane {

class QtDialogPrompts final : public DialogPrompts {
public:
    void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
    bool AskYesNo(QWidget* owner, const QString& text) override;
    SaveChangesAnswer AskSaveChanges(QWidget* owner) override;
    std::optional<FileDialogAnswer> ChooseFile(QWidget* owner, const FileDialogRequest& request) override;
    std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial,
                                      const std::vector<QColor>& customColors) override;
    std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) override;
    void RunModal(QDialog& window) override;
    bool OpenUrl(const QUrl& url) override;
};

}  // namespace tidepane
