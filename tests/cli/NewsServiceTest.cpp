// "tidepane news-service": the reference service run as the tool, asked as the news panel
// asks it.

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/ApplicationEnvironment.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "cli/RunTidepane.h"

namespace tidepane {
namespace {

namespace fs = std::filesystem;

// Network requests need an application object and its event loop.
const auto* const coreApplication =
    ::testing::AddGlobalTestEnvironment(new testing::ApplicationEnvironment<QCoreApplication>);

// The result of one request. Ask fills status from the HTTP status attribute, which reads as 0
// when the wait ran out before any reply.
struct Answer {
    int status = 0;  // 0 when no answer came
    std::string body;
};

// Each test gets a scratch folder that serves as the service's root, and a QProcess running the
// tool. The destructor stops the process before it deletes the folder the process reads from.
class NewsServiceTest : public ::testing::Test {
protected:
    // The folder name depends only on the process id, so every test in one run uses the same path;
    // the destructor removes it before the next fixture creates it again.
    NewsServiceTest() : folder_(fs::temp_directory_path() / ("tidepane-news-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~NewsServiceTest() override {
        service_.kill();
        // Waits at most 3 s for the killed process so that a stuck service cannot hang teardown.
        service_.waitForFinished(3000);
        fs::remove_all(folder_);
    }

    // Starts the tool on a free port; the address it serves the form posts on, "" on failure.
    std::string StartService() {
        // Port 0 lets the service pick a free port, and the chosen address is then read back from
        // its printed output.
        service_.start(QStringLiteral(TIDEPANE_BINARY_DIR "/bin/tidepane"),
                       {QStringLiteral("news-service"), QStringLiteral("--root"), QString::fromStdString(folder_.string()),
                        QStringLiteral("--port"), QStringLiteral("0")});
        QByteArray printed;
        // Polls up to 100 times with 100 ms waits, about 10 s in all, stopping once a full line
        // has been printed.
        for (int i = 0; i < 100 && !printed.contains('\n'); ++i) {
            service_.waitForReadyRead(100);
            printed += service_.readAllStandardOutput();
        }
        const QRegularExpressionMatch address =
            QRegularExpression(QStringLiteral("(http://\\S+)")).match(QString::fromUtf8(printed));
        return address.hasMatch() ? address.captured(1).toStdString() : std::string();
    }

    // Sends a GET when formBody is empty and a form POST otherwise. The form content type is set
    // in both cases.
    static Answer Ask(const std::string& address, const std::string& formBody = {}) {
        QNetworkAccessManager manager;
        QNetworkRequest request(QUrl(QString::fromStdString(address)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* reply = formBody.empty() ? manager.get(request)
                                                : manager.post(request, QByteArray::fromStdString(formBody));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Caps the wait at 5 s. If this timer fires first, the reply is unfinished, and the status
        // reads as 0 and the body as empty.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll().toStdString()};
        delete reply;
        return answer;
    }

    fs::path folder_;
    QProcess service_;
};

TEST_F(NewsServiceTest, AnswersThePanelsRequestsFromTheFolderOnTheLoopbackAddress) {
    // Slot1 uses a local picture and a URL that holds ":" and "?". Slot3's Standard value contains
    // ";", and slot 2 has no section at all.
    std::ofstream(folder_ / "slots.ini") << "[Slot1]\r\nImage=one.png\r\nStandard=URL\r\nURL=https://example.org/a?t=1:2\r\n"
                                         << "[Slot3]\r\nImage=https://cdn.example.org/three.jpg\r\nStandard=URL;evil\r\n";
    std::ofstream(folder_ / "one.png") << "picture bytes";
    const std::string address = StartService();
    ASSERT_TRUE(address.starts_with("http://127.0.0.1:")) << address;
    ASSERT_TRUE(address.ends_with("/updatepanel/tidepane/1.7.1/updatepanel.php")) << address;
    const std::string host = address.substr(0, address.find('/', 7));

    EXPECT_EQ(Ask(address, "action=handshake").body, "ready");
    // The slot maximum is 3 even though slot 2 is missing.
    EXPECT_EQ(Ask(address, "action=getslotmax").body, "3");
    // A bare image name becomes a URL under host + "/pictures/". The URL value keeps its ":" and
    // "?" unchanged.
    EXPECT_EQ(Ask(address, "lang=2&action=getslot&id=1").body,
              "Slot:Image:" + host + "/pictures/one.png;Standard:URL;URL:https://example.org/a?t=1:2");
    EXPECT_EQ(Ask(address, "lang=2&action=getslot&id=3").body, "Slot:Image:https://cdn.example.org/three.jpg")
        << "a value holding \";\" is left out";
    // A slot with no section answers 404, and its body does not look like a slot line.
    const Answer missing = Ask(address, "lang=2&action=getslot&id=2");
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.body.starts_with("Slot:"));

    EXPECT_EQ(Ask(host + "/pictures/one.png").body, "picture bytes");
    // Only picture files are served, even from the same folder, and an encoded "../" does not
    // reach slots.ini either.
    EXPECT_EQ(Ask(host + "/pictures/slots.ini").status, 404) << "only pictures are served";
    EXPECT_EQ(Ask(host + "/pictures/..%2Fslots.ini").status, 404);
    EXPECT_EQ(Ask(address, "action=unknown").status, 400);
}

TEST_F(NewsServiceTest, RefusesAMissingFolderAndWrongArguments) {
    // A root that does not exist exits with 1 and a message. A missing --root and the out-of-range
    // port 99999 are usage errors, exiting with 2. Binding to a name that is not the loopback
    // address exits with 1.
    const testing::ToolRun missing = testing::RunTidepane({"news-service", "--root", (folder_ / "none").string()}, folder_);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("is not a folder"), std::string::npos);
    EXPECT_EQ(testing::RunTidepane({"news-service", "--port", "80"}, folder_).exitCode, 2);
    EXPECT_EQ(testing::RunTidepane({"news-service", "--root", folder_.string(), "--port", "99999"}, folder_).exitCode, 2);
    EXPECT_EQ(testing::RunTidepane({"news-service", "--root", folder_.string(), "--bind", "example.org"}, folder_).exitCode, 1);
}

}  // namespace
}  // namespace tidepane
