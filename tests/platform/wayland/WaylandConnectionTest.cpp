/*
 * Runs WaylandConnection against a headless sway started for each test with two outputs, 640x480
 * and 800x600. It checks that connecting reads the outputs and the offered globals and that
 * binding gives the requested version. Once the connection is dispatched from the Qt event loop,
 * it must also report added and moved outputs, and the compositor going away, through signals
 * watched with QSignalSpy.
 */
#include "platform/wayland/WaylandConnection.h"

#include "support/HeadlessSway.h"
#include "support/MissingTool.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <wayland-client.h>

namespace tidepane::wayland {
namespace {

using testing::HeadlessSway;

// Members are built in declaration order, so argv_ points at name_ before QCoreApplication is
// constructed, and the application exists before sway starts; QCoreApplication keeps a reference
// to argc_, which therefore lives exactly as long as it.
class WaylandConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sway_.IsRunning()) TIDEPANE_WITHOUT_TOOL("headless sway did not start");
    }

    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication application_{argc_, argv_};
    // sway lays the outputs side by side, so the second one starts at x 640.
    HeadlessSway sway_{{QSize(640, 480), QSize(800, 600)}};
};

// A socket path with nothing behind it makes Connect return null instead of a half-made
// connection.
TEST(WaylandConnectionWithoutCompositor, ConnectGivesNothing) {
    EXPECT_EQ(WaylandConnection::Connect("/nonexistent/wayland-9"), nullptr);
}

TEST_F(WaylandConnectionTest, ListsTheOutputsAndBindsGlobalsByInterface) {
    const auto connection = WaylandConnection::Connect(sway_.Socket().c_str());
    ASSERT_NE(connection, nullptr);

    const auto& outputs = connection->outputs();
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].name, "HEADLESS-1");
    EXPECT_EQ(outputs[0].geometry, QRect(0, 0, 640, 480));
    EXPECT_EQ(outputs[1].name, "HEADLESS-2");
    EXPECT_EQ(outputs[1].geometry, QRect(640, 0, 800, 600));

    EXPECT_TRUE(connection->Offers("wl_seat"));
    EXPECT_FALSE(connection->Offers("no_such_interface"));
    // Asking for version 1 of wl_seat gives 1, and Bind then creates a proxy of exactly that
    // version.
    EXPECT_EQ(connection->BoundVersion(wl_seat_interface, 1), 1u);
    auto* seat = connection->Bind<wl_seat>(wl_seat_interface, 1);
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(wl_seat_get_version(seat), 1u);
    EXPECT_TRUE(connection->Roundtrip());  // a bad bind would end the connection here
    wl_seat_destroy(seat);
}

TEST_F(WaylandConnectionTest, FollowsNewAndMovedOutputsInTheEventLoopAndTellsWhenTheCompositorGoes) {
    const auto connection = WaylandConnection::Connect(sway_.Socket().c_str());
    ASSERT_NE(connection, nullptr);
    // Without this no Wayland events are read while QSignalSpy::wait spins the Qt event loop, so
    // neither signal would ever arrive.
    connection->DispatchInEventLoop();
    QSignalSpy added(connection.get(), &WaylandConnection::outputAdded);
    QSignalSpy disconnected(connection.get(), &WaylandConnection::disconnected);

    ASSERT_EQ(sway_.Swaymsg({QStringLiteral("create_output")}), 0);
    ASSERT_TRUE(added.wait(5000));
    // The first argument of the first emission, delivered as a QVariant that holds an Output.
    const auto output = added.front().front().value<Output>();
    EXPECT_EQ(output.name, "HEADLESS-3");
    EXPECT_EQ(connection->outputs().size(), 3u);

    QSignalSpy changed(connection.get(), &WaylandConnection::outputChanged);
    ASSERT_EQ(sway_.Swaymsg({QStringLiteral("output"), QStringLiteral("HEADLESS-3"), QStringLiteral("position"),
                             QStringLiteral("0"), QStringLiteral("600")}),
              0);
    ASSERT_TRUE(changed.wait(5000));
    // The moved output keeps its index, the third, and only its top-left corner changes.
    EXPECT_EQ(connection->outputs()[2].geometry.topLeft(), QPoint(0, 600));

    sway_.Stop();
    EXPECT_TRUE(disconnected.wait(5000));
    // After the disconnect a roundtrip reports failure.
    EXPECT_FALSE(connection->Roundtrip());
}

}  // namespace
}  // namespace tidepane::wayland
