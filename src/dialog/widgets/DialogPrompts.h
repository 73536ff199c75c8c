#pragma once
// Everything the settings window asks of the user through a separate window: messages,
// yes/no questions, the file, colour and font dialogs, modal side windows and links opened
// in the browser. The program uses the Qt dialogs (QtDialogPrompts); tests answer in place
// of the user.

#include <QColor>
#include <QFont>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

#include "engine/UserMessages.h"

class QDialog;
class QWidget;

namespace tidepane {

// How the file dialog lists the folder: with a picture preview beside the list, or as a
// plain list.
enum class FileDialogView { Thumbnails, List };

// One entry of the dialog's filter list: what the list shows ("MP3 (*.mp3)") and the
// patterns it stands for, separated by ";".
struct FileFilter {
    QString label;
    QString patterns;
};

// The answers to "Save changes?": save and go on, go on without saving, or stay.
enum class SaveChangesAnswer { Save, Discard, Back };

struct FileDialogRequest {
    bool save = false;
    QString title;
    std::vector<FileFilter> filters;
    QString directory;  // where the dialog opens
    QString fileName;   // the name it proposes; may be empty
    FileDialogView view = FileDialogView::List;
};

struct FileDialogAnswer {
    QString path;
    int filterIndex = 0;  // the filter in use when the user confirmed
};

// A text line's font and colour, as the font chooser shows and returns them.
struct FontChoice {
    QFont font;
    QColor color;
};

class DialogPrompts {
public:
    virtual ~DialogPrompts() = default;

    // A message with an OK button, the application title as caption.
    virtual void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) = 0;
    // A question with Yes and No buttons and the question icon; true for Yes.
    virtual bool AskYesNo(QWidget* owner, const QString& text) = 0;
    // "Save changes?" with Save, Discard and Back; Escape answers Back.
    virtual SaveChangesAnswer AskSaveChanges(QWidget* owner) = 0;
    // Nothing when the user cancels.
    virtual std::optional<FileDialogAnswer> ChooseFile(QWidget* owner, const FileDialogRequest& request) = 0;
    // The colour dialog opened on initial, offering the given custom colours; nothing on cancel.
    virtual std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial,
                                              const std::vector<QColor>& customColors) = 0;
    virtual std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial) = 0;
    // Shows a side window modally and returns when it has closed.
    virtual void RunModal(QDialog& window) = 0;
    // Opens a web page or document in the desktop's browser; false when nothing could open it.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The caption of every message box: the application title.
QString ApplicationTitle();

}  // namespace tidepane
