// The news panel against the reference news service, started by each test on 127.0.0.1, and
// against servers that stall: what the panel shows, stores, caches and opens.

#include "dialog/news/NewsPanel.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/SpecialFolders.h"
#include "cli/NewsService.h"
#include "support/ManyScanJpeg.h"
#include "dialog/FakePrompts.h"
#include "dialog/news/NewsPanelRefresh.h"
#include "dialog/news/NewsPanelStore.h"
#include "dialog/widgets/Twips.h"
#include "platform/QtHttp.h"
#include "settings/store/RegistryFunctions.h"
#include "settings/texts/Texts.h"
#include "support/TestHome.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// The real network, but online whatever the machine's network monitor says: the service
// runs on this machine.
class LoopbackHttp : public Http {
public:
    // Counts each request before passing it to a real QtHttp, so tests can prove that no request
    // was made.
    void PostForm(const std::string& address, const std::string& body, HttpLimits limits, Done done) override {
        ++requests;
        http_.PostForm(address, body, limits, std::move(done));
    }
    void Download(const std::string& address, HttpLimits limits, Done done) override {
        ++requests;
        http_.Download(address, limits, std::move(done));
    }
    // Returns the flag the test sets, so a test can make the panel believe it is offline.
    bool IsOnline() override { return online; }

    bool online = true;
    int requests = 0;

private:
    QtHttp http_;
};

// The addresses the prompts were asked to open.
std::vector<std::string> Opened(const testing::FakePrompts& prompts) {
    std::vector<std::string> addresses;
    for (const QUrl& url : prompts.openedUrls) addresses.push_back(url.toString().toStdString());
    return addresses;
}

// A server that accepts connections and answers them from a script, one entry per
// connection in order; a connection beyond the script gets no answer at all.
class ScriptedServer {
public:
    // Listens on a port the system picks. Each new connection takes the next script entry in order
    // of arrival. The counter also moves on for connections beyond the script, which stay open and
    // never get an answer.
    explicit ScriptedServer(std::vector<std::function<void(QTcpSocket&)>> script) : script_(std::move(script)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                if (next_ < script_.size()) {
                    // Answer once the whole request is in.
                    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer = script_[next_]] {
                        // A readyRead that brings no data is ignored, so the answer waits for one
                        // that does.
                        if (socket->readAll().isEmpty()) return;
                        answer(*socket);
                    });
                }
                ++next_;
            }
        });
    }
    // Listening on port 0 lets the system choose the port; serverPort then gives the one actually
    // chosen.
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

    static std::function<void(QTcpSocket&)> Answer(const std::string& body) {
        return [body](QTcpSocket& socket) {
            // Connection: close and an exact Content-Length let the client end its read when the
            // body is complete.
            socket.write(QByteArray::fromStdString("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
                                                   std::to_string(body.size()) + "\r\n\r\n" + body));
        };
    }
    // Sends the headers of a large answer and then one byte every 200 ms, for ever.
    static std::function<void(QTcpSocket&)> Trickle() {
        return [](QTcpSocket& socket) {
            // The headers promise 100000 bytes, so the client keeps waiting. At one byte each 200
            // ms the body would take 100000 × 0.2 s = 20000 s to arrive.
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            // The timer is a child of the socket and is deleted with it, which stops the trickle.
            auto* timer = new QTimer(&socket);
            QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
            timer->start(200);
        };
    }

private:
    QTcpServer server_;
    std::vector<std::function<void(QTcpSocket&)>> script_;
    std::size_t next_ = 0;
};

// Collects regular files at any depth; folders themselves are not listed.
std::set<fs::path> FilesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

// A 141x61 picture of one colour, saved in the format its extension names. The assertion fails the
// test if saving does not succeed.
void WritePicture(const fs::path& file, QRgb colour) {
    QImage picture(141, 61, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
}

class NewsPanelTest : public ::testing::Test {
protected:
    // Each test gets English texts, an 800x500 window with a red 500x400 page on the left, and the
    // panel at x 520. The page is the host the overlay covers while requests run.
    NewsPanelTest() {
        SetLanguage(kLanguageEnglish);
        fs::create_directories(serviceFolder);
        window.resize(800, 500);
        page = new QWidget(&window);
        page->setGeometry(0, 0, 500, 400);
        page->setAutoFillBackground(true);
        page->setPalette(QPalette(QColor(200, 40, 40)));
        panel = new NewsPanel(http, prompts, &window);
        panel->move(520, 0);
        panel->SetOverlayHost(page);
        window.show();
    }

    // Starts the reference service on the folder and makes it the user's service.
    void StartService(const std::string& slotsIni) {
        std::ofstream(serviceFolder / "slots.ini") << slotsIni;
        // A returned port of 0 means listening failed, and the assertion stops the helper there.
        port = service.Listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(port, 0);
        UseService("http://127.0.0.1:" + std::to_string(port));
    }
    static void UseService(const std::string& address) {
        // Stores the address under the user's update panel key, where the panel looks for its
        // service.
        ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "ServiceAddress", address));
    }
    std::string Local(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Runs the daily check to its end; false when it did not end within the limit.
    bool RunCheck(int limitMs = 10000) {
        QSignalSpy finished(panel, &NewsPanel::checkFinished);
        panel->RunDailyCheck();
        // The spy exists before the check starts. A check that ends at once is therefore already
        // counted, and no wait is needed.
        return finished.count() > 0 || finished.wait(limitMs);
    }

    static std::string Stored(const std::string& name) { return ReadRegistryValue(kUpdatePanelKeyPath, name); }
    // The picture cache under the home's data folder, where cached slot pictures are written.
    fs::path CacheFolder() const { return home.root() / ".local/share/korvani/tidepane/UpdatePanel"; }
    // Every file of the test's home but the settings store's.
    std::set<fs::path> FilesOutsideTheStore() const {
        std::set<fs::path> files;
        for (const fs::path& file : FilesBelow(home.root())) {
            // Files under the configuration folder are left out, so writes to the settings store
            // do not count as new files.
            if (!file.string().starts_with(home.configFolder().string())) files.insert(file);
        }
        return files;
    }

    // Top edges of the slot buttons in panel order, compared with steps of whole twips.
    std::vector<int> SlotTops() const {
        std::vector<int> tops;
        for (const QToolButton* button : panel->SlotButtons()) tops.push_back(button->geometry().top());
        return tops;
    }

    testing::TestHome home;
    // Declared after home because members are built in declaration order, and this path needs
    // home.root().
    fs::path serviceFolder = home.root() / "service";
    NewsService service{serviceFolder};
    quint16 port = 0;
    LoopbackHttp http;
    testing::FakePrompts prompts;
    QWidget window;
    QWidget* page = nullptr;
    // Owned by window as its Qt parent, so it is destroyed along with the window.
    NewsPanel* panel = nullptr;
};

// The service sends three slots: one with a web address whose query holds a colon, one with a mail
// address, and one whose Standard is Info rather than URL.
TEST_F(NewsPanelTest, ThreeSlotsFromTheServiceBecomeButtonsStoredValuesAndCachedPictures) {
    StartService(
        "[Slot1]\r\nImage=one.png\r\nStandard=URL\r\nURL=https://example.org/news?at=12:30\r\n"
        "[Slot2]\r\nImage=two.png\r\nStandard=URL\r\nURL=mailto:motifs@example.org\r\n"
        "[Slot3]\r\nImage=three.png\r\nStandard=Info\r\nURL=https://example.org/three\r\n");
    WritePicture(serviceFolder / "one.png", qRgb(255, 0, 0));
    WritePicture(serviceFolder / "two.png", qRgb(0, 255, 0));
    WritePicture(serviceFolder / "three.png", qRgb(0, 0, 255));
    QSignalSpy tip(panel, &NewsPanel::tipOfTheDayDue);

    panel->Start();
    // Start shows the built-in slots before the check runs, so the panel is never empty.
    EXPECT_EQ(panel->SlotButtons().size(), 3U) << "before any service answered: the built-in slots";
    QSignalSpy finished(panel, &NewsPanel::checkFinished);
    panel->RunDailyCheck();
    EXPECT_TRUE(panel->OverlayShown()) << "the overlay shows while the requests run";
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(panel->OverlayShown());

    // Slots stand 1100 twips apart, with the first at the top of the panel.
    EXPECT_EQ(SlotTops(), (std::vector<int>{0, TwipsToPixels(1100), TwipsToPixels(2200)}));
    for (const QToolButton* button : panel->SlotButtons()) EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(Stored("SlotMax"), "3");
    // The stored entries keep what the service sent, with the picture name turned into a full
    // address under /pictures on the service. The colon in the query stays intact.
    EXPECT_EQ(Stored("Slot1"), "Image:" + Local("/pictures/one.png") + ";Standard:URL;URL:https://example.org/news?at=12:30");
    EXPECT_EQ(Stored("Slot3"), "Image:" + Local("/pictures/three.png") + ";Standard:Info;URL:https://example.org/three");
    EXPECT_EQ(Stored("LastUpdate"), TodayText());
    // One cached file per slot, named by slot number with the picture's own extension.
    EXPECT_EQ(FilesBelow(CacheFolder()),
              (std::set<fs::path>{CacheFolder() / "Slot1.png", CacheFolder() / "Slot2.png", CacheFolder() / "Slot3.png"}));
    EXPECT_EQ(QImage(QString::fromStdString((CacheFolder() / "Slot2.png").string())).pixel(5, 5), qRgb(0, 255, 0));
    EXPECT_EQ(tip.count(), 1) << "the day's check comes to the tips";

    for (QToolButton* button : panel->SlotButtons()) QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Opened(prompts), (std::vector<std::string>{"https://example.org/news?at=12:30"}))
        << "the whole address, though it holds \":\"; neither a mail address nor a Standard other than URL opens";
}

// LastUpdate already holds today's text, so the check sends nothing and shows the two slots stored
// before. Slot1 has no stored value and still gets a button.
TEST_F(NewsPanelTest, ADayAlreadyCheckedAsksNothingAndShowsTheCachedSlots) {
    StartService("[Slot1]\r\nImage=one.png\r\n");
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "LastUpdate", TodayText()));
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "SlotMax", "2"));
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "Slot2", "Standard:URL;URL:https://example.org/b"));
    QSignalSpy tip(panel, &NewsPanel::tipOfTheDayDue);

    panel->Start();
    ASSERT_TRUE(RunCheck());

    EXPECT_EQ(service.RequestCount(), 0);
    EXPECT_EQ(http.requests, 0);
    EXPECT_EQ(tip.count(), 0) << "the tips come once a day, with the check";
    EXPECT_EQ(SlotTops(), (std::vector<int>{0, TwipsToPixels(1100)}));
    QTest::mouseClick(panel->SlotButtons()[1], Qt::LeftButton);
    EXPECT_EQ(Opened(prompts), (std::vector<std::string>{"https://example.org/b"}));
}

// The service's answer is built so that only Slot5 may add a file or open an address. Slot1 has a
// picture address with dot-dot segments in its query and a javascript address. Slot2 has no
// section, so its answer lacks "Slot:". Slot3 has a 200-letter extension in its query and a file
// address. Slot4 has a 50 MB picture and a bare path.
TEST_F(NewsPanelTest, HostileAnswersChangeNothingOutsideTheCacheAndOpenNothing) {
    StartService("");
    // Both picture addresses reach a real picture of the service, which ignores the query.
    const std::string escaping = Local("/pictures/fine.png?/../../../../../escaped");
    const std::string longExtension = Local("/pictures/fine.png?x." + std::string(200, 'a'));
    std::ofstream(serviceFolder / "slots.ini")
        << "[Slot1]\r\nImage=" << escaping << "\r\nStandard=URL\r\nURL=javascript:alert(1)\r\n"
        // no [Slot2]: its answer lacks "Slot:"
        << "[Slot3]\r\nImage=" << longExtension << "\r\nStandard=URL\r\nURL=file:///etc/passwd\r\n"
        << "[Slot4]\r\nImage=big.png\r\nStandard=URL\r\nURL=/usr/bin/xterm\r\n"
        << "[Slot5]\r\nImage=fine.png\r\nStandard=URL\r\nURL=https://example.org/fine\r\n";
    std::ofstream(serviceFolder / "big.png").close();
    // resize_file grows the empty file to 50 * 1024 * 1024 = 52428800 bytes, filled with zeros.
    fs::resize_file(serviceFolder / "big.png", 50 * 1024 * 1024);
    WritePicture(serviceFolder / "fine.png", qRgb(9, 9, 9));
    // A stale Slot2 value, which the empty answer for that slot must clear.
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "Slot2", "Standard:URL;URL:https://example.org/old"));
    // Files present before the check, so that exactly what the check adds can be found.
    const std::set<fs::path> before = FilesOutsideTheStore();

    panel->Start();
    ASSERT_TRUE(RunCheck());

    EXPECT_EQ(Stored("SlotMax"), "5");
    EXPECT_EQ(Stored("Slot2"), "") << "an answer without \"Slot:\" gives an empty slot";
    std::set<fs::path> added;
    for (const fs::path& file : FilesOutsideTheStore()) {
        if (!before.count(file)) added.insert(file);
    }
    EXPECT_EQ(added, (std::set<fs::path>{CacheFolder() / "Slot5.png"}))
        << "no picture for an address without a picture extension, none for 50 MB";
    const std::vector<QToolButton*> buttons = panel->SlotButtons();
    ASSERT_EQ(buttons.size(), 5U);
    for (QToolButton* button : buttons) QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(Opened(prompts), (std::vector<std::string>{"https://example.org/fine"}));
    // Slot4's picture was not cached, so its button has no icon, while Slot5's has one.
    EXPECT_TRUE(buttons[3]->icon().isNull());
    EXPECT_FALSE(buttons[4]->icon().isNull());
}

// Three downloads must stay out of the cache: a shell script saved as .png, the JPEG that
// ManyScanJpeg(3000) gives, and a good picture whose address ends in "?run.sh". Only Slot4's plain
// picture is cached.
TEST_F(NewsPanelTest, OnlyPicturesThatDecodeWithoutDelayReachTheCache) {
    StartService("");
    std::ofstream(serviceFolder / "slots.ini")
        << "[Slot1]\r\nImage=script.png\r\n"
        << "[Slot2]\r\nImage=scans.jpg\r\n"
        << "[Slot3]\r\nImage=" << Local("/pictures/fine.png?run.sh") << "\r\n"
        << "[Slot4]\r\nImage=fine.png\r\n";
    std::ofstream(serviceFolder / "script.png") << "#!/bin/sh\nrm -rf ~\n";
    std::ofstream(serviceFolder / "scans.jpg", std::ios::binary) << testing::ManyScanJpeg(3000);
    // The JPEG is below the download limit, so it is refused at decoding and not for its size.
    ASSERT_LT(fs::file_size(serviceFolder / "scans.jpg"), NewsRefresh::kMaxPictureBytes) << "it is downloaded";
    WritePicture(serviceFolder / "fine.png", qRgb(9, 9, 9));

    panel->Start();
    ASSERT_TRUE(RunCheck());

    EXPECT_EQ(FilesBelow(CacheFolder()), (std::set<fs::path>{CacheFolder() / "Slot4.png"}))
        << "not a script under a picture's name, a JPEG of endless scans or a name the service chose";
}

// The day is already checked, so nothing is fetched. The panel reads the cached pictures while
// showing the slots: Slot1's JPEG is refused and deleted, and Slot2's png stays and gives an icon.
TEST_F(NewsPanelTest, ACachedPictureThatIsRefusedLeavesTheCache) {
    StartService("");
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "LastUpdate", TodayText()));
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "SlotMax", "2"));
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "Slot1", "Image:" + Local("/pictures/scans.jpg")));
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "Slot2", "Image:" + Local("/pictures/fine.png")));
    fs::create_directories(CacheFolder());
    std::ofstream(CacheFolder() / "Slot1.jpg", std::ios::binary) << testing::ManyScanJpeg(3000);
    WritePicture(CacheFolder() / "Slot2.png", qRgb(9, 9, 9));

    panel->Start();
    ASSERT_TRUE(RunCheck());

    EXPECT_EQ(FilesBelow(CacheFolder()), (std::set<fs::path>{CacheFolder() / "Slot2.png"}))
        << "refused at this opening, it would be refused at every later one";
    ASSERT_EQ(panel->SlotButtons().size(), 2U);
    EXPECT_TRUE(panel->SlotButtons()[0]->icon().isNull());
    EXPECT_FALSE(panel->SlotButtons()[1]->icon().isNull());
}

// A server with an empty script accepts the connection and never answers, yet the check must end
// within 5 seconds.
TEST_F(NewsPanelTest, AServerThatNeverAnswersEndsTheCheckWithTheConnectionLabels) {
    ScriptedServer silent({});
    UseService(silent.Address());
    // Any text other than today's makes the check run.
    ASSERT_TRUE(WriteRegistryValue(kUpdatePanelKeyPath, "LastUpdate", "yesterday"));

    panel->Start();
    ASSERT_TRUE(RunCheck(5000));

    EXPECT_TRUE(panel->ConnectionLabel()->isVisible());
    EXPECT_TRUE(panel->DontCheckTodayButton()->isVisible());
    // A failed check leaves LastUpdate untouched.
    EXPECT_EQ(Stored("LastUpdate"), "yesterday") << "the next opening tries again";

    // The button stores today's text, so the day counts as checked, and then hides itself.
    QTest::mouseClick(panel->DontCheckTodayButton(), Qt::LeftButton);
    EXPECT_EQ(Stored("LastUpdate"), TodayText());
    EXPECT_FALSE(panel->DontCheckTodayButton()->isVisible());
}

// The service's three answers are given in order, the last naming one slot whose picture lies on a
// second server that trickles. The check must still end within 6 seconds, keep the slot, and store
// no picture for it.
TEST_F(NewsPanelTest, APictureThatTricklesInIsDroppedAtItsTimeLimit) {
    ScriptedServer pictures({ScriptedServer::Trickle()});
    ScriptedServer server({ScriptedServer::Answer("ready"), ScriptedServer::Answer("1"),
                           ScriptedServer::Answer("Slot:Image:" + pictures.Address() + "/p.png;Standard:URL")});
    UseService(server.Address());

    panel->Start();
    ASSERT_TRUE(RunCheck(6000));

    EXPECT_EQ(Stored("SlotMax"), "1");
    ASSERT_EQ(panel->SlotButtons().size(), 1U);
    EXPECT_TRUE(panel->SlotButtons()[0]->icon().isNull());
    EXPECT_FALSE(fs::exists(CacheFolder() / "Slot1.png"));
}

TEST_F(NewsPanelTest, WhenOfflineTheLabelsAndCachedSlotsShowWithoutARequest) {
    StartService("[Slot1]\r\nImage=one.png\r\n");
    // With IsOnline false the panel makes no request at all.
    http.online = false;
    QSignalSpy tip(panel, &NewsPanel::tipOfTheDayDue);

    panel->Start();
    ASSERT_TRUE(RunCheck());

    EXPECT_EQ(http.requests, 0);
    EXPECT_TRUE(panel->ConnectionLabel()->isVisible());
    EXPECT_EQ(panel->SlotButtons().size(), 3U) << "nothing cached yet: the built-in slots";
    // The day's tip still comes while offline.
    EXPECT_EQ(tip.count(), 1);
    // The day is not marked as checked while offline.
    EXPECT_EQ(Stored("LastUpdate"), "");
}

// At half the delay the service has seen no request yet. Later the timer starts the check without
// any call to RunDailyCheck.
TEST_F(NewsPanelTest, TheTimerStartsTheCheckTwoSecondsAfterStart) {
    StartService("[Slot1]\r\nImage=one.png\r\n");
    QSignalSpy finished(panel, &NewsPanel::checkFinished);
    panel->Start();
    QTest::qWait(NewsPanel::kCheckDelayMs / 2);
    EXPECT_EQ(service.RequestCount(), 0);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_GT(service.RequestCount(), 0);
}

// Counts this process's open sockets by reading the /proc/self/fd links, which point to
// "socket:..." for sockets. The error_code overload keeps a link that vanishes during the walk
// from throwing.
int OpenSockets() {
    int sockets = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error).string().starts_with("socket:")) ++sockets;
    }
    return sockets;
}

// With no service address stored, the check ends within 200 ms and opens no socket. The three
// built-in slots remain. Clicking them all gives one manual request, one about request, and the
// motif folder opened as a file address.
TEST(NewsPanelWithoutService, OpensNoSocketAndShowsTheBuiltInSlots) {
    testing::TestHome home;
    SetLanguage(kLanguageEnglish);
    QtHttp http;
    testing::FakePrompts prompts;
    NewsPanel panel(http, prompts);
    QSignalSpy manual(&panel, &NewsPanel::manualRequested);
    QSignalSpy about(&panel, &NewsPanel::aboutRequested);
    const int socketsBefore = OpenSockets();

    QSignalSpy finished(&panel, &NewsPanel::checkFinished);
    panel.Start();
    panel.RunDailyCheck();
    QTest::qWait(200);

    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(OpenSockets(), socketsBefore);
    const std::vector<QToolButton*> buttons = panel.SlotButtons();
    ASSERT_EQ(buttons.size(), 3U);
    EXPECT_EQ(buttons[0]->text().toStdString(), "User manual");
    EXPECT_EQ(buttons[1]->accessibleName().toStdString(), "Motif folder");
    for (QToolButton* button : buttons) QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(manual.count(), 1);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(Opened(prompts), (std::vector<std::string>{"file://" + MotifFolder()}));
    EXPECT_EQ(ReadRegistryValue(kUpdatePanelKeyPath, "LastUpdate"), TodayText())
        << "without a service the day's check is done; the tips come once a day";
}

// Without any service address no page opens. A machine-wide address is enough: the page keeps its
// host and port 8443, replaces the path /feed, and names the language and the application version
// set here.
TEST(NewsPanelUpdatePage, OpensThePageOnTheServiceHostOnlyWhenThereIsAService) {
    testing::TestHome home;
    QtHttp http;
    testing::FakePrompts prompts;
    NewsPanel panel(http, prompts);
    panel.OpenUpdatePage();
    EXPECT_TRUE(prompts.openedUrls.empty());

    ASSERT_TRUE(WriteRegistryValue(kMachineUpdatePanelKeyPath, "ServiceAddress", "https://news.example.org:8443/feed"));
    SetLanguage(kLanguageGerman);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
    panel.OpenUpdatePage();
    EXPECT_EQ(Opened(prompts),
              (std::vector<std::string>{"https://news.example.org:8443/update_de.php?product=Tidepane&version=1.2.3"}));
}

}  // namespace
}  // namespace tidepane
