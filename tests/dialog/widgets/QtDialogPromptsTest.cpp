// The question before unsaved changes are dropped, as Qt's message box asks it.

#include "dialog/widgets/QtDialogPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "settings/texts/Texts.h"

namespace tidepane {
namespace {

// Asks the question and lets answer act on the box once it shows.
SaveChangesAnswer AskAndAnswer(const std::function<void(QMessageBox&)>& answer) {
    // AskSaveChanges blocks in the message box's own loop, so the answer is queued first as a
    // zero-delay timer. The timer fires inside that loop, when the box is the active modal widget.
    QTimer::singleShot(0, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
    QtDialogPrompts prompts;
    return prompts.AskSaveChanges(nullptr);
}

// Finds a button by comparing its caption with GetText(textNumber) in the current language. It
// reports a failure and returns nullptr when no button matches.
QAbstractButton* ButtonNamed(QMessageBox& box, std::int32_t textNumber) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == QString::fromStdString(GetText(textNumber))) return button;
    }
    ADD_FAILURE() << "no button with text " << textNumber;
    return nullptr;
}

TEST(QtDialogPrompts, SaveChangesOffersSaveDiscardAndBackAndEscapeIsBack) {
    // German is set so the question and the button captions are compared in German.
    SetLanguage(kLanguageGerman);
    EXPECT_EQ(AskAndAnswer([](QMessageBox& box) {
                  EXPECT_EQ(box.text(), QStringLiteral("Änderungen speichern?"));
                  // Three buttons: text 1001 answers Save, 1002 Discard and 1003 Back.
                  EXPECT_EQ(box.buttons().size(), 3);
                  ButtonNamed(box, 1001)->click();
              }),
              SaveChangesAnswer::Save);
    EXPECT_EQ(AskAndAnswer([](QMessageBox& box) { ButtonNamed(box, 1002)->click(); }), SaveChangesAnswer::Discard);
    EXPECT_EQ(AskAndAnswer([](QMessageBox& box) { ButtonNamed(box, 1003)->click(); }), SaveChangesAnswer::Back);
    // Escape closes the box with Back, the same answer as the third button.
    EXPECT_EQ(AskAndAnswer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }), SaveChangesAnswer::Back);
}

}  // namespace
}  // namespace tidepane
