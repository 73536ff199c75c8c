// The settings window's captions, tooltips and skins.

#include <QApplication>

#include "dialog/pages/EffectAreaPage.h"
#include "dialog/window/ListBarIcons.h"
#include "dialog/news/NewsPanel.h"
#include "dialog/window/SettingsForm.h"
#include "dialog/widgets/Skins.h"
#include "dialog/pages/TextPage.h"
#include "dialog/widgets/StoredColor.h"
#include "dialog/widgets/UiText.h"
#include "dialog/widgets/XPSlider.h"
#include "settings/texts/SkinPalettes.h"

namespace tidepane {

namespace {

// Caption text numbers of tabs 0 ... 7.
constexpr std::int32_t kTabTexts[] = {113, 152, 163, 199, 225, 217, 238, 114};

struct ListBarEntry {
    const char* key;
    int iconIndex;
    std::int32_t textNumber;
};
// The list bar's items 1 ... 5.
constexpr ListBarEntry kListBarEntries[] = {
    {"MOTIVE", 4, 259}, {"GENERAL", 3, 260}, {"BACKGROUND", 2, 261}, {"CHANGE", 1, 262}, {"MUSIC", 0, 263}};

}  // namespace

void SettingsForm::ChangeLanguage() {
    setWindowTitle(UiText(73));
    // This indexes kTabTexts, which holds eight numbers, so kTabCount must not exceed eight.
    for (int tab = 0; tab < kTabCount; ++tab) SSTab1.setTabText(tab, UiText(kTabTexts[tab]));
    backgroundLabel_.setText(UiText(1).trimmed());
    CmdChooseBackgroundImage.setText(UiText(23));
    Command1.setText(UiText(24));
    CmdOK.setText(UiText(25));
    CmdCancel.setText(UiText(26));
    CmdLoadPath.setText(UiText(38));
    CmdSavePath.setText(UiText(39));
    // This comes after backgroundLabel_ has its new text, because the box's accessible text is
    // taken from that caption.
    SetAccessibleTexts(backgroundImageBox_, CaptionOf(backgroundLabel_));
    SetAccessibleTexts(ListBarSettings, UiText(114));
    SetAccessibleTexts(SSTab1, UiText(73));

    motivePage_->ChangeLanguage();
    generalPage_->ChangeLanguage();
    backgroundPage_->ChangeLanguage();
    changePage_->ChangeLanguage();
    for (MotifPage* page : motifPages_) {
        if (page) page->ChangeLanguage();
    }
    // The list bar is rebuilt rather than renamed, and its selection returns to the motive item.
    RebuildListBar();
    // The old tooltips are removed before AddTooltips registers them again in the new language.
    RemoveTooltips();
    AddTooltips();
    musicPage_->ChangeLanguage();
    musicPage_->DisplayMP3Info();
    newsPanel_->ChangeLanguage();
    DescribeRemainingControls(*this);
    // This is emitted last. The menu handlers connected in BuildMotifMenu and AddPackageActions
    // set their texts when it arrives.
    emit LanguageChanged();
}

void SettingsForm::RebuildListBar() {
    ListBarSettings.clear();
    for (const ListBarEntry& entry : kListBarEntries) {
        // Each key is stored under Qt::UserRole, so an item can be identified without its
        // translated text.
        auto* item = new QListWidgetItem(ListBarIcon(entry.iconIndex), UiText(entry.textNumber), &ListBarSettings);
        item->setData(Qt::UserRole, QString::fromLatin1(entry.key));
        item->setTextAlignment(Qt::AlignHCenter);
    }
    // Rows count from 0 while the items are numbered from 1, so the motive item sits at row
    // ItemMotive - 1.
    ListBarSettings.setCurrentRow(ItemMotive - 1);
    ShowListItem(ItemMotive);
}

void SettingsForm::AddTooltips() {
    tooltips_.Add(CmdLoadPath, {85, 86, 87});
    tooltips_.Add(CmdSavePath, {88, 86, 87});
    tooltips_.Add(CmdSavePathDirect, {192});
    // The bounds are inclusive: each tab from TabWaves through TabBarrier has an effect page.
    for (int tab = TabWaves; tab <= TabBarrier; ++tab) EffectPage(tab)->AddTooltips(tooltips_);
    textPage_->AddTooltips(tooltips_);
    motivePage_->AddTooltips();
    backgroundPage_->AddTooltips();
    changePage_->AddTooltips();
}

void SettingsForm::RemoveTooltips() {
    tooltips_.RemoveAll();
    motivePage_->RemoveTooltips();
    backgroundPage_->RemoveTooltips();
    changePage_->RemoveTooltips();
}

void SettingsForm::ApplySkin(std::int32_t skin) {
    // Skins outside 1 to 4 become 0. For example, 7 gives 0, and only the action at entry 0 is
    // checked.
    const std::int32_t number = skin >= 1 && skin <= 4 ? skin : 0;
    for (std::int32_t entry = 0; entry < kSkinCount; ++entry) SkinAction(entry).setChecked(entry == number);
    SettingsProg.m_Skin = static_cast<std::int16_t>(number);
    backdrop_->SetSkin(number);
    SetSkin();
}

void SettingsForm::SetSkin() {
    // The colours come from the stored m_Skin, so ApplySkin stores the number before calling this.
    // The skinned palette is built on the application palette.
    const SkinPalette palette = SkinPaletteOf(SettingsProg.m_Skin);
    const QPalette skinned = SkinnedPalette(QApplication::palette(), palette);
    for (QWidget* control : std::initializer_list<QWidget*>{&PictureAd, &SSTab1, &CmdLoadPath, &CmdSavePath,
                                                             &CmdSavePathDirect, &CmdOK, &CmdCancel, &Command1,
                                                             &CmdChooseBackgroundImage}) {
        control->setPalette(skinned);
    }
    QPalette header = backgroundLabel_.palette();
    header.setColor(QPalette::WindowText, SkinPictureTextColor(SettingsProg.m_Skin));
    backgroundLabel_.setPalette(header);
    for (XPSlider* slider : findChildren<XPSlider*>()) {
        slider->SetBarColors(QColorOf(palette.sliderBaseColor), QColorOf(palette.sliderMiddleColor));
    }
    // Receivers get the same palette that was used for the controls and sliders here.
    emit SkinChanged(palette);
}

}  // namespace tidepane
