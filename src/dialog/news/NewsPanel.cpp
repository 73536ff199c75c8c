/*
 * Shows a captioned box of clickable slots, filled from cached slot entries or, when none are
 * cached, from built-in ones, and refreshed at most once a day from a news service. Start shows
 * the cached slots and arms a single-shot timer. RunDailyCheck then decides whether to ask the
 * service and may float a waiting overlay over the path editor page. Its service paths end in
 * FinishCheck, which emits tipOfTheDayDue and checkFinished. The first slot button is created once
 * and reused; PlaceSlots rebuilds the others, and LayOut scales every geometry from twips in
 * proportion to the panel's width.
 */
#include "dialog/news/NewsPanel.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/SpecialFolders.h"
#include "dialog/widgets/DialogPrompts.h"
#include "dialog/news/NewsPanelAddresses.h"
#include "dialog/news/NewsPanelEntries.h"
#include "dialog/news/NewsPanelOverlay.h"
#include "dialog/news/NewsPanelRefresh.h"
#include "dialog/news/NewsPanelStore.h"
#include "dialog/widgets/Twips.h"
#include "platform/Http.h"
#include "platform/PictureFile.h"
#include "settings/texts/Texts.h"

namespace tidepane {

namespace {

constexpr int kPleaseWaitText = 149;
constexpr int kNoConnectionText = 150;
constexpr int kPanelCaptionText = 1415;
constexpr int kDontCheckTodayText = 151;
constexpr int kLabelHeightTwips = 300;
// Memory a slot picture may take when decoded, in megabytes; a picture that needs more is
// not shown.
constexpr int kPictureDecodeLimitMegabytes = 64;

// The built-in slots' captions and icons, in slot order.
struct BuiltInLook {
    int text;
    QStyle::StandardPixmap icon;
};
constexpr BuiltInLook kBuiltInLooks[kBuiltInSlotCount] = {
    {680, QStyle::SP_DialogHelpButton},
    {681, QStyle::SP_DirIcon},
    {682, QStyle::SP_MessageBoxInformation},
};

QString Text(int number) { return QString::fromStdString(GetText(number)); }

// The caption of a built-in slot, broken at the space nearest its middle when one line does
// not fit beside the icon (long captions such as the Italian "Informazioni su ...").
QString FittedCaption(const QString& text, const QToolButton& button) {
    // The room is the button width minus the icon and about three average characters of margin.
    const int room = button.width() - button.iconSize().width() - 3 * button.fontMetrics().averageCharWidth();
    if (button.fontMetrics().horizontalAdvance(text) <= room) return text;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    // Picks the space closest to the middle, and a tie keeps the earlier one. In "About the
    // program now" (21 characters, middle 10), the spaces at 5, 9 and 17 give 9.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char(' ') && (best < 0 || std::abs(i - middle) < std::abs(best - middle))) best = i;
    }
    // A caption without spaces stays on one line even when it does not fit.
    if (best < 0) return text;
    QString wrapped = text;
    wrapped[best] = QLatin1Char('\n');
    return wrapped;
}

void Describe(QWidget& widget, const QString& text) {
    widget.setAccessibleName(text);
    widget.setAccessibleDescription(text);
}

// LabelConnectionHelp: blue text with a hand cursor, underlined while the mouse is over it.
class UnderlinedOnHover : public QPushButton {
public:
    explicit UnderlinedOnHover(QWidget* parent) : QPushButton(parent) {
        // Flat, with no border and left-aligned text, so the button reads as a link.
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; color: blue; "
                                     "text-align: left; padding: 0; }"));
    }

protected:
    void enterEvent(QEnterEvent* event) override {
        Underline(true);
        QPushButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        Underline(false);
        QPushButton::leaveEvent(event);
    }

private:
    void Underline(bool on) {
        // Only the underline flag of the current font changes.
        QFont underlined = font();
        underlined.setUnderline(on);
        setFont(underlined);
    }
};

QPixmap SlotPicture(std::size_t slot, const std::string& entries) {
    const std::string name = SlotPictureName(static_cast<int>(slot), GetEntries(entries).Value("Image"));
    // A slot with no picture name gets an empty pixmap and so no icon.
    if (name.empty()) return {};
    const std::string file = UpdatePanelCachePath(name);
    const QImage picture = DecodePictureFile(file, NewsRefresh::kMaxPictureBytes, kPictureDecodeLimitMegabytes);
    if (picture.isNull()) {
        // Refused or broken: it would be refused again at every opening.
        std::error_code ignored;
        // The error_code form keeps a failed removal from throwing.
        std::filesystem::remove(file, ignored);
    }
    // A null image gives an empty pixmap, leaving the button without an icon.
    return QPixmap::fromImage(picture);
}

}  // namespace

NewsPanel::NewsPanel(Http& http, DialogPrompts& prompts, QWidget* parent)
    : QWidget(parent),
      http_(http),
      prompts_(prompts),
      caption_(new QLabel(this)),
      box_(new QWidget(this)),
      connection_(new QLabel(box_)),
      dontCheckToday_(new UnderlinedOnHover(box_)) {
    // Auto-filled so the box paints its own background under the slots and labels.
    box_->setAutoFillBackground(true);
    connection_->hide();
    dontCheckToday_->hide();
    connect(dontCheckToday_, &QPushButton::clicked, this, &NewsPanel::OnDontCheckToday);

    // Hidden until entries are placed; PlaceSlots keeps this button and reuses it for index 0.
    slots_.push_back({new QToolButton(box_), {}, 0});  // BtnAd(0)
    connect(slots_[0].button, &QToolButton::clicked, this, [this] { OnSlotClicked(0); });
    slots_[0].button->hide();

    timer_.setSingleShot(true);
    // The daily check fires once, kCheckDelayMs after Start.
    timer_.setInterval(kCheckDelayMs);
    connect(&timer_, &QTimer::timeout, this, &NewsPanel::RunDailyCheck);
    ChangeLanguage();
    resize(sizeHint());
}

NewsPanel::~NewsPanel() = default;

QSize NewsPanel::sizeHint() const {
    return {TwipsToPixels(kWidthTwips), TwipsToPixels(kCaptionHeightTwips + kBoxHeightTwips)};
}

int NewsPanel::Scaled(int twips) const {
    // Scales twips by the panel's width against its designed width; at twice the designed width,
    // 300 twips take the pixels of 600.
    return TwipsToPixels(twips * static_cast<double>(width()) / TwipsToPixels(kWidthTwips));
}

void NewsPanel::resizeEvent(QResizeEvent*) { LayOut(); }

void NewsPanel::LayOut() {
    caption_->setGeometry(0, 0, width(), Scaled(kCaptionHeightTwips));
    box_->setGeometry(0, Scaled(kCaptionHeightTwips), width(), Scaled(kBoxHeightTwips));
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        QToolButton* button = slots_[i].button;
        button->setGeometry(0, Scaled(static_cast<int>(i) * kSlotPitchTwips), Scaled(kSlotWidthTwips),
                            Scaled(kSlotHeightTwips));
        // Built-in captions are refitted here because the fit depends on the new width; picture
        // slots instead grow their icon to the button size less 2 pixels on each side.
        if (slots_[i].builtInText) button->setText(FittedCaption(Text(slots_[i].builtInText), *button));
        else button->setIconSize(button->size() - QSize(4, 4));
    }
    // Both labels sit at the bottom of the box, with the connection notice one label height above
    // the link.
    connection_->setGeometry(0, Scaled(kBoxHeightTwips - 2 * kLabelHeightTwips), width(), Scaled(kLabelHeightTwips));
    dontCheckToday_->setGeometry(0, Scaled(kBoxHeightTwips - kLabelHeightTwips), width(), Scaled(kLabelHeightTwips));
    if (overlay_) overlay_->resize(Scaled(kOverlayWidthTwips), Scaled(kOverlayHeightTwips));
}

void NewsPanel::SetOverlayHost(QWidget* pathEditorPage) {
    // Any previous overlay is deleted; a null page leaves no overlay.
    delete overlay_;
    overlay_ = pathEditorPage ? new NewsPanelOverlay(pathEditorPage, prompts_) : nullptr;
    LayOut();
}

void NewsPanel::ChangeLanguage() {
    caption_->setText(Text(kPanelCaptionText));
    Describe(*caption_, caption_->text());
    Describe(*box_, caption_->text());
    connection_->setText(Text(kNoConnectionText));
    Describe(*connection_, connection_->text());
    dontCheckToday_->setText(Text(kDontCheckTodayText));
    Describe(*dontCheckToday_, dontCheckToday_->text());
    for (std::size_t i = 0; i < slots_.size(); ++i) CaptionSlot(slots_[i], i);
    if (overlay_) overlay_->SetText(Text(kPleaseWaitText));
}

std::vector<QToolButton*> NewsPanel::SlotButtons() const {
    std::vector<QToolButton*> buttons;
    for (const Slot& slot : slots_) {
        if (!slot.button->isHidden()) buttons.push_back(slot.button);
    }
    return buttons;
}

bool NewsPanel::OverlayShown() const { return overlay_ && !overlay_->isHidden(); }

void NewsPanel::Start() {
    ShowCachedSlots();
    timer_.start();
}

void NewsPanel::ShowCachedSlots() {
    const std::vector<std::string> cached = CachedSlots();
    // Cached entries win; the built-in slots appear only when nothing is cached.
    if (!cached.empty()) return PlaceSlots(cached, false);
    std::vector<std::string> builtIn;
    // BuiltInSlot counts from 1, while slots and kBuiltInLooks are indexed from 0.
    for (int slot = 1; slot <= kBuiltInSlotCount; ++slot) builtIn.push_back(BuiltInSlot(slot));
    PlaceSlots(builtIn, true);
}

void NewsPanel::PlaceSlots(const std::vector<std::string>& entriesTexts, bool builtIn) {
    // Keeps only the first button; deleting the others also drops their click connections.
    while (slots_.size() > 1) {
        delete slots_.back().button;
        slots_.pop_back();
    }
    for (std::size_t i = 0; i < entriesTexts.size(); ++i) PlaceSlot(i, entriesTexts[i], builtIn);
    LayOut();
}

void NewsPanel::PlaceSlot(std::size_t index, std::string entries, bool builtIn) {
    // PlaceSlots fills indexes in order from 0, so a missing slot is the next one to append.
    if (index == slots_.size()) {
        auto* button = new QToolButton(box_);
        connect(button, &QToolButton::clicked, this, [this, index] { OnSlotClicked(index); });
        slots_.push_back({button, {}, 0});
    }
    Slot& slot = slots_[index];
    slot.entries = std::move(entries);
    // builtInText 0 marks a slot that is not built in; CaptionSlot and LayOut branch on it.
    slot.builtInText = builtIn ? kBuiltInLooks[index].text : 0;
    if (builtIn) {
        slot.button->setIcon(style()->standardIcon(kBuiltInLooks[index].icon));
        slot.button->setIconSize(QSize(24, 24));
        slot.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    } else {
        // Pictures are numbered from 1, so slot index 0 asks for picture 1.
        slot.button->setIcon(QIcon(SlotPicture(index + 1, slot.entries)));
        slot.button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    CaptionSlot(slot, index);
    slot.button->show();
}

void NewsPanel::CaptionSlot(const Slot& slot, std::size_t index) {
    QString name;
    if (slot.builtInText) {
        name = Text(slot.builtInText);
        slot.button->setText(FittedCaption(name, *slot.button));
    } else {
        const SlotAction action = ActionOf(slot.entries);
        // An address slot is named by its address, and other slots by the panel caption and a
        // 1-based number, for example "<caption> 2" for index 1.
        name = action.kind == SlotAction::Kind::OpenAddress
                   ? QString::fromStdString(action.address)
                   : caption_->text() + QLatin1Char(' ') + QString::number(index + 1);
        slot.button->setText({});
    }
    slot.button->setToolTip(name);
    Describe(*slot.button, name);
}

void NewsPanel::OnSlotClicked(std::size_t index) {
    // The action is read from the slot's entries at click time, so it follows the most recent
    // PlaceSlots.
    const SlotAction action = ActionOf(slots_.at(index).entries);
    switch (action.kind) {
    case SlotAction::Kind::OpenAddress: prompts_.OpenUrl(QUrl(QString::fromStdString(action.address))); break;
    case SlotAction::Kind::OpenManual: emit manualRequested(); break;
    case SlotAction::Kind::OpenMotifFolder:
        prompts_.OpenUrl(QUrl::fromLocalFile(QString::fromStdString(MotifFolder())));
        break;
    case SlotAction::Kind::OpenAbout: emit aboutRequested(); break;
    case SlotAction::Kind::Nothing: break;
    }
}

void NewsPanel::OnDontCheckToday() {
    MarkCheckedToday();
    // Only the link hides; the no-connection notice stays visible.
    dontCheckToday_->hide();
}

void NewsPanel::ShowConnectionLabels(bool show) {
    connection_->setVisible(show);
    dontCheckToday_->setVisible(show);
    // Raised so they stay above the slot buttons that share the box.
    connection_->raise();
    dontCheckToday_->raise();
}

void NewsPanel::RunDailyCheck() {
    // Also stopped when called directly, so the timer cannot start a second check.
    timer_.stop();
    // While a refresh runs, a repeated call does nothing.
    if (refresh_) return;
    // When the day is already checked, the cached slots are shown again and only checkFinished is
    // emitted, with no tipOfTheDayDue.
    if (CheckedToday()) {
        ShowCachedSlots();
        emit checkFinished();
        return;
    }
    const std::string serviceAddress = ServiceAddress();
    if (serviceAddress.empty()) {
        // No service to ask: the slots shown are all there is, so the day counts as checked.
        MarkCheckedToday();
        return FinishCheck();
    }
    if (overlay_) {
        // Centres the overlay on the page it floats over.
        overlay_->move((overlay_->parentWidget()->width() - overlay_->width()) / 2,
                       (overlay_->parentWidget()->height() - overlay_->height()) / 2);
        overlay_->ShowOver(Text(kPleaseWaitText));
    }
    const std::string requestAddress = ServiceRequestAddress(serviceAddress);
    // With no request address or no connection, the labels appear and the cached slots stay; the
    // day is not marked as checked here.
    if (requestAddress.empty() || !http_.IsOnline()) {
        ShowConnectionLabels(true);
        ShowCachedSlots();
        return FinishCheck();
    }
    refresh_ = new NewsRefresh(http_, requestAddress, CurrentLanguage(), this);
    refresh_->Start([this](const NewsRefresh::Outcome& outcome) {
        // deleteLater is used because the refresh is still running this callback.
        refresh_->deleteLater();
        refresh_ = nullptr;
        // The labels show only when the service was not reached; received slots replace the shown
        // ones, otherwise the shown ones stay.
        ShowConnectionLabels(!outcome.reached);
        if (outcome.slotsReceived) PlaceSlots(outcome.slotEntries, false);
        FinishCheck();
    });
}

void NewsPanel::FinishCheck() {
    // tipOfTheDayDue goes out before the overlay hides, and checkFinished comes last.
    emit tipOfTheDayDue();
    if (overlay_) overlay_->hide();
    emit checkFinished();
}

void NewsPanel::OpenUpdatePage() {
    const std::string address =
        UpdatePageAddress(ServiceAddress(), CurrentLanguage(), QApplication::applicationVersion().toStdString());
    // An empty address opens nothing.
    if (!address.empty()) prompts_.OpenUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace tidepane
