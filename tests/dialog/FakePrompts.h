/*
 * A DialogPrompts for tests that opens no window. Each override records its arguments in a public
 * vector or counter and returns an answer the test has set beforehand. A test fills the answer
 * fields first, runs the code under test, then reads the record fields to see what was asked and
 * in what order. File answers are queued and used up one per request; the other answers are
 * returned every time they are asked for.
 */
#pragma once
// DialogPrompts that answer in place of the user and remember what they were asked.

#include <QDialog>

#include <deque>
#include <functional>
#include <typeindex>
#include <optional>
#include <vector>

#include "dialog/widgets/DialogPrompts.h"

namespace tidepane::testing {

class FakePrompts final : public DialogPrompts {
public:
    struct Message {
        QString text;
        MessageIcon icon;
    };

    void ShowMessage(QWidget*, const QString& text, MessageIcon icon) override { messages.push_back({text, icon}); }
    bool AskYesNo(QWidget*, const QString& text) override {
        questions.push_back(text);
        return answerYes;
    }
    SaveChangesAnswer AskSaveChanges(QWidget*) override {
        ++saveChangesQuestions;
        return saveChangesAnswer;
    }
    // File answers are used in order, one per request. An empty queue answers as if the user
    // cancelled.
    std::optional<FileDialogAnswer> ChooseFile(QWidget*, const FileDialogRequest& request) override {
        fileRequests.push_back(request);
        if (fileAnswers.empty()) return std::nullopt;
        const auto answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    }
    // Every initial colour is recorded, but only the latest list of custom colours is kept.
    std::optional<QColor> ChooseColor(QWidget*, const QColor& initial, const std::vector<QColor>& custom) override {
        colorRequests.push_back(initial);
        customColors = custom;
        return colorAnswer;
    }
    std::optional<FontChoice> ChooseFont(QWidget*, const FontChoice& initial) override {
        fontRequests.push_back(initial);
        return fontAnswer;
    }
    // Records the dialog's dynamic type, then lets onModal inspect or operate the dialog. The
    // modal run ends when this returns.
    void RunModal(QDialog& window) override {
        modalWindows.emplace_back(typeid(window));
        if (onModal) onModal(window);
    }
    // Every address is recorded and reported as opened.
    bool OpenUrl(const QUrl& url) override {
        openedUrls.push_back(url);
        return true;
    }

    // Answers
    bool answerYes = false;
    // The save-changes question answers Back unless a test sets another answer.
    SaveChangesAnswer saveChangesAnswer = SaveChangesAnswer::Back;
    std::deque<std::optional<FileDialogAnswer>> fileAnswers;  // nullopt: the user cancels
    std::optional<QColor> colorAnswer;
    std::optional<FontChoice> fontAnswer;
    std::function<void(QDialog&)> onModal;  // looks at a side window before it closes

    // What was asked
    std::vector<Message> messages;
    std::vector<QString> questions;
    int saveChangesQuestions = 0;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<QColor> colorRequests;
    std::vector<QColor> customColors;
    std::vector<FontChoice> fontRequests;
    std::vector<std::type_index> modalWindows;
    std::vector<QUrl> openedUrls;
};

}  // namespace tidepane::testing
