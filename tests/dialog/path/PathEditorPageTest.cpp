// The path editor page driven by mouse and keys. Every test runs at two sizes of the picture
// frame (the specified 333 x 249 pixels and three times that) and expects the same point
// strings: the positions are chosen on the pixel grid of both sizes.

#include "dialog/path/PathEditorPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "dialog/path/PathRecords.h"
#include "settings/texts/Texts.h"
#include "dialog/FakePrompts.h"

// Test names and messages show the frame size.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }

namespace tidepane {
namespace {

constexpr const char* kFourPoints = "100,100;1000,120;900,900;150,800";

// Each test runs once per frame size given below, and the stored strings expected are the same for
// both sizes.
class PathEditorPageTest : public ::testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        // The message texts below are German, so the language is set and applied before anything
        // is shown.
        SetLanguage(kLanguageGerman);
        page.ChangeLanguage();
        page.View().setFixedSize(GetParam());
        page.show();
        // Lets the layout settle so the view transform is final before any position is computed.
        QApplication::processEvents();
    }

    void Load(testing::PathRecords paths) {
        testing::SetPathRecords(motive, paths);
        page.LoadFromRecords();
    }
    const std::string& Stored(int pathNumber) const { return testing::PathRecord(motive, pathNumber).PathPointString(); }
    PathEditorModel& Model() { return page.Model(); }

    // The widget pixel of a picture position; the tests pick positions on the pixel grid.
    QPoint At(PicturePoint point) {
        // Positions are mapped through the view's own transform. The near-integer checks fail when
        // a chosen point falls between pixels at one of the frame sizes.
        const WidgetPoint widget = page.View().Transform().ToWidget(point, Model().Viewport());
        EXPECT_NEAR(widget.X, std::round(widget.X), 1e-6) << point.X;
        EXPECT_NEAR(widget.Y, std::round(widget.Y), 1e-6) << point.Y;
        return {static_cast<int>(std::round(widget.X)), static_cast<int>(std::round(widget.Y))};
    }
    QPoint Centre(int path, int index) {
        const PathHandle& handle = Model().Path(path).Handles[static_cast<std::size_t>(index)];
        const WidgetPoint widget = page.View().Transform().ToWidget({handle.CentreX(), handle.CentreY()}, Model().Viewport());
        // A handle centre can fall inside a pixel, so it is floored to the pixel that contains it.
        return {static_cast<int>(std::floor(widget.X)), static_cast<int>(std::floor(widget.Y))};
    }

    void Mouse(QEvent::Type type, QPoint position, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget& view = page.View();
        // Events are sent straight to the view so the button and the held buttons can be set
        // apart. A move reports `NoButton` while holding `LeftButton`, and a release holds none.
        QMouseEvent event(type, QPointF(position), QPointF(view.mapToGlobal(position)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { Mouse(QEvent::MouseButtonPress, at, button, button); }
    void MoveWithLeft(QPoint to) { Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Press(at, button);
        Release(at, button);
    }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        MoveWithLeft(to);
        Release(to);
    }
    // Right click, then the entry of the context menu that opened.
    void ChooseFromMenu(QPoint at, QMenu* menu) {
        Click(at, Qt::RightButton);
        ASSERT_TRUE(menu->isVisible());
        // Takes the first entry of the menu, then hides the menu so it does not stay open for the
        // next click.
        menu->actions().front()->trigger();
        menu->hide();
    }
    void Key(int key) { QTest::keyClick(&page.View(), static_cast<Qt::Key>(key)); }

    clsSettingsMotive motive;
    testing::FakePrompts prompts;
    PathEditorPage page{motive, prompts};
    // The texts of the messages shown, all with the information icon.
    std::vector<QString> Messages() const {
        std::vector<QString> texts;
        for (const auto& message : prompts.messages) {
            // Every message is expected to carry the information icon, not a warning or error
            // icon.
            EXPECT_EQ(message.icon, MessageIcon::Information);
            texts.push_back(message.text);
        }
        return texts;
    }
};

TEST_P(PathEditorPageTest, DragAtZoomTwoKeepsEveryUntouchedPoint) {
    Load({{kFourPoints, "Ripple"}, {"2000,2000;2500,2000;2300,2600", "Smoke"}});
    QTest::mouseClick(&page.ZoomInButton(), Qt::LeftButton);
    QTest::mouseClick(&page.ZoomInButton(), Qt::LeftButton);
    // Two zoom clicks reach 2x, the same zoom as the model test with the same drag.
    EXPECT_EQ(page.ZoomFactorLabel().text(), QStringLiteral("2x"));
    // Centre to (3000, 510) at zoom 2: zoom-1 corner (1462.5, 217.5), rounded to even.
    Drag(Centre(0, 1), At({3000, 510}));
    EXPECT_EQ(Stored(1), "100,100;1402,158;900,900;150,800");
    QTest::mouseClick(&page.ZoomOutButton(), Qt::LeftButton);
    QTest::mouseClick(&page.ZoomOutButton(), Qt::LeftButton);
    EXPECT_EQ(page.ZoomFactorLabel().text(), QStringLiteral("1x"));
    EXPECT_FALSE(page.ZoomOutButton().isEnabled());
    const auto written = Model().PointStringsForWriters();
    EXPECT_EQ(written[0], "100,100;1402,158;900,900;150,800");
    EXPECT_EQ(written[1], "2000,2000;2500,2000;2300,2600");
}

TEST_P(PathEditorPageTest, ClickingAnAreaSelectsTheLowerOfTwoOverlappingPaths) {
    Load({{"0,0;1000,0;1000,1000;0,1000", "Ripple"}, {"500,500;1500,500;1500,1500;500,1500", "Ripple"}});
    // (1500, 1500) lies only inside the second square.
    Click(At({1500, 1500}));
    EXPECT_EQ(Model().CurrentPath(), 1);
    // (900, 900) lies inside both squares, and the path with the lower index is chosen.
    Click(At({900, 900}));
    EXPECT_EQ(Model().CurrentPath(), 0);
    Click(At({4500, 3000}));
    EXPECT_EQ(Model().CurrentPath(), 0) << "a click beside every area keeps the current path";
}

TEST_P(PathEditorPageTest, ContextMenusAddAndRemovePoints) {
    Load({{"500,0;1000,500;500,1000;0,500", "Ripple"},
          {"5,5;1005,5;1005,1005;5,1005", "Ripple"},
          {"2000,2000;2500,2000;2300,2600", "Ripple"}});
    // The same insertion as in the model test, reached through the right-click menu without any
    // message.
    ChooseFromMenu(At({900, 300}), page.View().AddPointMenu());
    EXPECT_EQ(Stored(1), "500,0;802,202;1000,500;500,1000;0,500");
    EXPECT_TRUE(prompts.messages.empty());

    ChooseFromMenu(Centre(2, 1), page.View().RemovePointMenu());
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Messages().back(), QStringLiteral("Nicht alle Punkte können gelöscht werden"));
    // Pressing the triangle's handle made path 2 current even though its point could not be
    // removed.
    EXPECT_EQ(Model().CurrentPath(), 2);

    // Inside the square beside its top edge: no edge of a square has a box with an inside.
    Click(Centre(1, 0));
    ChooseFromMenu(At({600, 165}), page.View().AddPointMenu());
    ASSERT_EQ(Messages().size(), 2U);
    EXPECT_EQ(Messages().back(), QStringLiteral("Es konnte kein Punkt hinzugefügt werden.\n"
                                              "Neue Punkte können nur zwischen zwei bestehenden eingefügt werden."));
    EXPECT_EQ(Model().Path(1).Count(), 4);

    ChooseFromMenu(Centre(0, 1), page.View().RemovePointMenu());
    EXPECT_EQ(Stored(1), "500,0;1000,500;500,1000;0,500");
}

TEST_P(PathEditorPageTest, KeysMoveAndRemoveTheSelectedPoint) {
    Load({{kFourPoints, "Ripple"}});
    // No point is selected yet, so the arrow key changes nothing.
    Key(Qt::Key_Right);
    EXPECT_EQ(Model().PointStringsForWriters()[0], kFourPoints) << "no point selected yet";
    Click(Centre(0, 3));
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    // Right adds one to x and each Down adds one to y: (150, 800) becomes (151, 802).
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900;151,802");
    QTest::mouseClick(&page.UndoButton(), Qt::LeftButton);
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900;151,801");
    EXPECT_TRUE(page.RedoButton().isEnabled());
    QTest::mouseClick(&page.RedoButton(), Qt::LeftButton);
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900;151,802");
    EXPECT_FALSE(page.RedoButton().isEnabled());
    // Ctrl+Z twice undoes both Down steps, leaving (151, 800).
    for (const QKeyCombination undo : {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Z}) {
        QTest::keyClick(&page.View(), undo.key(), undo.keyboardModifiers());
    }
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900;151,800");
    // Ctrl+Shift+Z and Ctrl+Y both count as redo.
    for (const QKeyCombination redo : {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}) {
        QTest::keyClick(&page.View(), redo.key(), redo.keyboardModifiers());
    }
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900;151,802");
    QTest::keyClick(&page.View(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900;151,801");
    EXPECT_NE(page.RedoButton().accessibleName(), page.UndoButton().accessibleName());
    // Delete removes the selected fourth point. After that the path has three points, so the next
    // Delete is refused with a message.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Stored(1), "100,100;1000,120;900,900");
    Click(Centre(0, 0));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Messages().size(), 1U);
}

TEST_P(PathEditorPageTest, SnowTabShowsSnowPathsAndMakesSnowPaths) {
    Load({{kFourPoints, "Ripple"}, {"2000,2000;2500,2000;2300,2600", "Snow"}});
    page.FilterTabs().setCurrentIndex(2);
    EXPECT_EQ(page.FilterTabs().tabText(2), QStringLiteral("Schnee"));
    int path = 0;
    int index = 0;
    const QPoint ripplePoint = Centre(0, 0);
    // On the snow tab the ripple path's handle cannot be hit.
    EXPECT_FALSE(page.View().HandleAt({double(ripplePoint.x()), double(ripplePoint.y())}, path, index));
    // This point lies inside the snow triangle, so the click selects path 1.
    Click(At({2400, 2310}));
    EXPECT_EQ(Model().CurrentPath(), 1);
    QTest::mouseClick(&page.NewPathButton(), Qt::LeftButton);
    EXPECT_EQ(Model().CurrentPath(), 2);
    EXPECT_EQ(motive.m_PathPoints[2].Effect, "Snow");
    // The new path takes "Snow" from the tab, and the matching effect button shows checked.
    EXPECT_TRUE(page.EffectButton(1).isChecked());
    QTest::mouseClick(&page.EffectButton(4), Qt::LeftButton);
    EXPECT_EQ(motive.m_PathPoints[2].Effect, "Delete");
}

TEST_P(PathEditorPageTest, DeleteAllAsksFirst) {
    Load({{kFourPoints, "Ripple"}, {"2000,2000;2500,2000;2300,2600", "Snow"}});
    // `FakePrompts` answers no at first, so the first click leaves every path in place.
    QTest::mouseClick(&page.ResetPathsButton(), Qt::LeftButton);
    EXPECT_EQ(Stored(2), "2000,2000;2500,2000;2300,2600");
    prompts.answerYes = true;
    QTest::mouseClick(&page.ResetPathsButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.questions.back(), QStringLiteral("Wirklich alle Pfade löschen?"));
    // After a yes, only the default triangle is left in the first slot.
    EXPECT_EQ(Stored(1), "2498,1668;2298,2068;2698,2068");
    EXPECT_EQ(Stored(2), "");
    QTest::mouseClick(&page.DeletePathButton(), Qt::LeftButton);
    // The last path is trimmed rather than removed.
    EXPECT_EQ(Model().Path(0).Count(), 3) << "the last path keeps three points";
}

TEST_P(PathEditorPageTest, ToolsZoomOnTheClickAndScrollWithTheHand) {
    Load({{kFourPoints, "Ripple"}});
    QToolButton& magnifier = page.ToolButton(PathTool::ZoomUp);
    QTest::mouseClick(&magnifier, Qt::LeftButton);
    EXPECT_EQ(page.View().Tool(), PathTool::ZoomUp);
    // nearest(1.5 * 4500 / (7492.5 / 3)) = 3 and nearest(1.5 * 3000 / (5602.5 / 3)) = 2.
    Click(At({4500, 3000}));
    // With the magnifier, one click zooms to 1.5 and scrolls towards the clicked point. The
    // existing comment gives the scroll positions.
    EXPECT_DOUBLE_EQ(Model().Zoom(), 1.5);
    EXPECT_EQ(page.HorizontalScrollBar().value(), 3);
    EXPECT_EQ(page.VerticalScrollBar().value(), 2);
    // Zooming with the tool does not change the current path.
    EXPECT_EQ(Model().CurrentPath(), 0);

    QTest::mouseClick(&page.ToolButton(PathTool::Grab), Qt::LeftButton);
    EXPECT_FALSE(magnifier.isChecked());
    EXPECT_EQ(page.View().Tool(), PathTool::Grab);
    // The picture sits at (-2497.5, -1245); one unit is 832.5 twips across. A hand 900 twips
    // to the right (from 3998 to 4898 on whole twips) scrolls one step to the left.
    const QPoint from = At({3997.5, 2745});
    const QPoint to = At({4897.5, 2745});
    Press(from);
    MoveWithLeft(to);
    Release(to);
    // The hand moved 900 twips to the right, just over one scroll unit of 832.5, so the view
    // scrolls one step left. The picture then starts at -2 × 832.5 = -1665.
    EXPECT_EQ(page.HorizontalScrollBar().value(), 2);
    EXPECT_DOUBLE_EQ(Model().Viewport().PictureLeft(), -1665.0);

    QTest::mouseClick(&page.ToolButton(PathTool::Grab), Qt::LeftButton);
    // Clicking the active tool's button turns the tool off instead of leaving it on.
    EXPECT_EQ(page.View().Tool(), PathTool::None) << "the tool that is on turns off";

    page.HorizontalScrollBar().setValue(0);
    EXPECT_DOUBLE_EQ(Model().Viewport().PictureLeft(), 0.0);
    page.ResetZoom();
    // At zoom 1 the whole picture fits, so there is no room to scroll.
    EXPECT_EQ(page.HorizontalScrollBar().maximum(), 0);
    EXPECT_EQ(Model().PointStringsForWriters()[0], kFourPoints);
}

TEST_P(PathEditorPageTest, ZoomButtonsStopAtFour) {
    // Zoom rises by 0.5 per click (1.5 after one, 2 after two), so six clicks reach 4. The button
    // is then disabled and the scroll range is 8.
    for (int step = 0; step < 6; ++step) QTest::mouseClick(&page.ZoomInButton(), Qt::LeftButton);
    EXPECT_EQ(page.ZoomFactorLabel().text(), QStringLiteral("4x"));
    EXPECT_FALSE(page.ZoomInButton().isEnabled());
    EXPECT_EQ(page.HorizontalScrollBar().maximum(), 8);
}

TEST_P(PathEditorPageTest, HiddenHandlesCannotBePressed) {
    Load({{kFourPoints, "Ripple"}});
    const QPoint handle = Centre(0, 1);
    QTest::mouseClick(&page.HidePointsBox(), Qt::LeftButton);
    // With the points hidden, a press on where the handle was must not start a drag.
    Drag(handle, At({3000, 3000}));
    EXPECT_EQ(Model().PointStringsForWriters()[0], kFourPoints);
}

TEST_P(PathEditorPageTest, StringsFromHandEditedProfilesDrawWithoutHarm) {
    std::string many;
    // A hand-made string of 100000 point pairs. The model is expected to hold only 1000 of them.
    for (int i = 0; i < 100000; ++i) many += (i % 2 ? "4000,3000;" : "-90,-90;");
    // Garbage text, a lone point, and numbers too large for the field must load and draw without
    // harm.
    Load({{many, "Ripple"}, {"x;y;;z", ""}, {"5,5", ""}, {"-99999999,1;1e400,2;" + std::string(500, '9') + ",3", ""}});
    EXPECT_EQ(Model().Path(0).Count(), 1000);
    const QImage shot = page.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // Loading rewrites nothing; the record keeps the long string exactly as it was.
    EXPECT_EQ(Stored(1), many) << "nothing is written before the user edits";
}

TEST_P(PathEditorPageTest, EveryControlHasANameAndADescription) {
    for (QWidget* control : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Plain labels are skipped, except the zoom factor label, which is expected to carry a
        // name and description like the controls.
        if (qobject_cast<QLabel*>(control) && control != &page.ZoomFactorLabel()) continue;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(control->accessibleDescription().isEmpty()) << control->metaObject()->className();
    }
    // Switching to English must relabel the tabs, the accessible names and the context menu
    // entries.
    SetLanguage(kLanguageEnglish);
    page.ChangeLanguage();
    EXPECT_EQ(page.FilterTabs().tabText(2), QStringLiteral("Snow"));
    EXPECT_EQ(page.HidePointsBox().accessibleName(), QStringLiteral("Hide path points"));
    EXPECT_EQ(page.View().AddPointMenu()->actions().front()->text(), QStringLiteral("Add point"));
}

// Each test's name ends in the frame width so the two sizes can be told apart.
INSTANTIATE_TEST_SUITE_P(FrameSizes, PathEditorPageTest, ::testing::Values(QSize(333, 249), QSize(999, 747)),
                         [](const ::testing::TestParamInfo<QSize>& frame) { return std::to_string(frame.param.width()); });

}  // namespace
}  // namespace tidepane
