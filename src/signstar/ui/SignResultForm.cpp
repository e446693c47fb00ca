/*
 * Builds the result window shared by the Rashi and Lagna calculators from one table. Each
 * SignField ties a member of SignInformation to a page (0 is the header beside the picture, 1 to 7
 * the tab pages) and to its controls' names, caption and tooltip. The constructor walks the table
 * once for the header rows and once per page, recording each value box in boxes_ and each
 * lucky-page caption in luckyCaptions_. Form_Load walks the table again to copy the current sign
 * record into those boxes by name, so layout and filling both follow the table order.
 */
#include "signstar/ui/SignResultForm.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "platform/TextColour.h"

namespace qra::signstar::ui {
namespace {

// Body size in 96-dpi pixels, converted by Px in SignStarForm.
constexpr int kBodyWidth = 980;
constexpr int kBodyHeight = 558;
// Last page of the table; its captions and its tab caption include the sign's name.
constexpr int kLuckyPage = 7;

// Where each field of the record is shown: the header (page 0) or a page.
struct SignField {
  // Pointer to member, read as sign.*member in Form_Load.
  std::string SignInformation::*member;
  int page;
  // Box name, caption label name, caption text, tooltip and, on the long texts, a flag passed on
  // to AddPageFields.
  FieldControls controls;
  // Null on every page except 7, which is how the constructor and Form_Load pick the lucky
  // captions.
  const char* captionPrefix;  // page 7: the caption is this followed by RevozName
};

using S = SignInformation;

// clang-format off
const std::vector<SignField>& SignFields() {
  // A function-local static: built once, on the first call, and kept for the program's life, so
  // the pointers to its entries taken in the constructor stay valid.
  static const std::vector<SignField> fields{
      {&S::RulingPlanet, 0, {"txtRullingPlanet", "lblRullingPlanet", "Rulling Planet",
          "This signifies the planet that exercises a powerful energy on the sign."}, nullptr},
      {&S::EnglishName, 0, {"txtEnglishName", "lblEnglishName", "English Name",
          "This signifies the English name for the Revoz moon sign."}, nullptr},
      {&S::InbornNature, 0, {"txtInbornNature", "lblInbornNature", "Inborn Nature",
          "This describes the human characteristics of this sign."}, nullptr},
      {&S::Symbol, 0, {"txtSymbol", "lblSymbol", "Symbol",
          "This signifies the picture associated with the moon sign."}, nullptr},
      {&S::SignColor, 0, {"txtSignColor", "lblSignColor", "Sign Color",
          "This signifies the color associated with the sign."}, nullptr},

      {&S::TypeOfSign, 1, {"txtTypeOfSign", "lblTypeOfSign", "Type Of Sign",
          "This signifies the attitude of the people under this sign."}, nullptr},
      {&S::Gender, 1, {"txtGender", "lblGender", "Gender",
          "The male rashis are more dynamic in nature while the female rashis are passive by nature."}, nullptr},
      {&S::Barren, 1, {"txtBarren", "lblBarren", "Barren / Fruitful",
          "This classifies the signs on basis of fertility."}, nullptr},
      {&S::SignCaste, 1, {"txtSignCaste", "lblSignCaste", "Sign Caste", nullptr}, nullptr},
      {&S::SignPosition, 1, {"txtSignPosition", "lblSignPosition", "Sign Position",
          "This classifies the sign based on position into Dwara (Entrance), Bahya (Outside), Garbha (Inside)."},
          nullptr},
      {&S::ConstituentCharacter, 1, {"txtConstituentCharacter", "lblConstituentCharacter", "Constituent Character",
          "This classifies the sign based on constituent making into Dhatu (Mineral), Moola (Vegetable) and Jeeva "
          "(Animal). "}, nullptr},
      {&S::PartOfTheBody, 1, {"txtPartOfTheBody", "lblPartOfTheBody", "Part Of The Body",
          "This shows the parts of the bodies that the different signs represent."}, nullptr},

      {&S::Physique, 2, {"txtPhysique", "lblPhysique", "Physique",
          "This signifies the general stature of people born under this sign. "}, nullptr},
      {&S::Looks, 2, {"txtLooks", "lblLooks", "Looks",
          "This signifies the physical appearance of people born under this sign.", true}, nullptr},

      {&S::Nature, 3, {"txtNature", "lblNature", "Nature",
          "This signifies the human nature of people born under this sign. ", true}, nullptr},

      {&S::CareerAndFinance, 4, {"txtCareerAndFinance", "lblCareerAndFinance", "Career And Finance",
          "This shows their career interests and financial habits.", true}, nullptr},

      {&S::LoveAndDomesticLife, 5, {"txtLoveAndDomesticLife", "lblLoveAndDomesticLife", "Love And Domestic Life",
          "This signifies born under this sign.", true}, nullptr},
      {&S::CompatibleWith, 5, {"txtCompatibleWith", "lblCompatibleWith", "Compatible With",
          "This signifies the other rashis/ moon signs that are compatible with this sign."}, nullptr},
      {&S::NotCompatibleWith, 5, {"txtNotCompatibleWith", "lblNotCompatibleWith", "Not Compatible With",
          "This signifies the other rashis/ moon signs that are not compatible with this sign."}, nullptr},

      {&S::Health, 6, {"txtHealth", "lblHealth", "Health",
          "This signifies the health issues of people born under this rashi.", true}, nullptr},

      {&S::LuckyDays, 7, {"txtLuckyDays", "lblLuckyDays", "Lucky Days",
          "This signifies the lucky days for people born under this sign."}, "Lucky Days for "},
      {&S::LuckyNumbers, 7, {"txtLuckyNumbers", "lblLuckyNumbers", "Lucky Numbers",
          "This signifies the lucky numbers for people born under this sign."}, "Lucky Numbers for "},
      {&S::BestDirection, 7, {"txtBestDirection", "lblBestDirection", "Best Direction",
          "This signifies the lucky directions for people born under this sign."}, "Best Direction for "},
      {&S::LuckyColors, 7, {"txtLuckyColors", "lblLuckyColors", "Lucky Colors",
          "This signifies the lucky colors for people born under this sign."}, "Lucky Colors for "},
      {&S::LuckyGemstone, 7, {"txtLuckyGemstone", "lblLuckyGemstone", "Lucky Gemstone",
          "This signifies the lucky gemstones for people born under this sign."}, "Lucky Gemstone for "},
      {&S::BestPeriodOfActivity, 7, {"txtBestPeriodOfActivity", "lblBestPeriodOfActivity", "Best Period Of Activity",
          "This shows the best period of the day when people of this sign are more active."},
          "Best Period Of Activity for "},
  };
  return fields;
}
// clang-format on

}  // namespace

SignResultForm::SignResultForm(const ResultWindowDesign& design)
    : SignStarResultForm(design, kBodyWidth, kBodyHeight) {
  QWidget* body = Body();

  // Left: picture, Sanskrit name, the five header rows (their boxes wide
  // enough for the longest value of the table), Back and Save.
  picRashi = MakePictureBox(body, QStringLiteral("picRashi"), PxRect(10, 10, 226, 226));
  // The Lagna window starts with a picture of its own, the Rashi window empty.
  if (design.kind == SignStarKind::Lagna) SetPicture(picRashi, InitialLagnaResultPicture());
  // Empty until Form_Load fills it with the sign's name.
  lblRevozName = MakeLabel(body, QStringLiteral("lblRevozName"), QString(), PxRect(10, 242, 226, 32));
  lblRevozName->setAlignment(Qt::AlignCenter);
  QFont nameFont = lblRevozName->font();
  // 1.7 times the inherited point size, e.g. 9 pt becomes 15.3 pt.
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.7);
  nameFont.setBold(true);
  lblRevozName->setFont(nameFont);
  platform::SetTextColour(lblRevozName, QColor(128, 0, 128));

  // Counts only page-0 fields, so header rows stack in table order wherever they sit in the table.
  int headerRow = 0;
  for (const SignField& field : SignFields()) {
    if (field.page != 0) continue;
    // Rows are 32 pixels apart starting at 282: the five header rows start at 282, 314, 346, 378
    // and 410, and the last box ends at 434, above Back and Save at 450.
    const int top = 282 + 32 * headerRow++;
    QLabel* caption = MakeLabel(body, QString::fromUtf8(field.controls.captionName), QString::fromUtf8(field.controls.caption),
                                PxRect(10, top + 3, 94, 18));
    // The tooltip goes on the caption label, not on the box.
    caption->setToolTip(QString::fromUtf8(field.controls.tooltip));
    boxes_[QString::fromUtf8(field.controls.box)] =
        MakeReadOnlyBox(body, QString::fromUtf8(field.controls.box), PxRect(106, top, 150, 24));
  }
  // cmdBack, cmdSave, banner, TS and advert are not created here; this only positions them.
  cmdBack->setGeometry(PxRect(10, 450, 110, 30));
  cmdSave->setGeometry(PxRect(126, 450, 110, 30));

  // Right: the banner, the tab strip with its pages, the advert label.
  banner->setGeometry(PxRect(270, 4, 700, 50));
  TS->setGeometry(PxRect(270, 60, 700, 444));
  advert->setGeometry(PxRect(270, 512, 700, 40));

  // Each page from 1 to 7 gathers its fields in table order and hands them to AddPageFields as one
  // batch.
  for (int page = 1; page <= kLuckyPage; ++page) {
    std::vector<FieldControls> rows;
    std::vector<const SignField*> shown;
    for (const SignField& field : SignFields()) {
      if (field.page != page) continue;
      rows.push_back(field.controls);
      shown.push_back(&field);
    }
    // made[i] is taken as the widget for rows[i]; the loop stops at made.size().
    const std::vector<QWidget*> made = AddPageFields(page, rows);
    for (std::size_t i = 0; i < made.size(); ++i) {
      boxes_[QString::fromUtf8(shown[i]->controls.box)] = made[i];
      if (shown[i]->captionPrefix) {
        // The caption label is found by name inside the page's frame, so AddPageFields has to give
        // it captionName as its object name.
        luckyCaptions_[QString::fromUtf8(shown[i]->controls.captionName)] =
            Frame(page)->findChild<QLabel*>(QString::fromUtf8(shown[i]->controls.captionName));
      }
    }
  }

  OrderTabStops(false);
}

QWidget* SignResultForm::Box(const QString& name) const {
  const auto it = boxes_.find(name);
  // An unknown name gives nullptr instead of inserting an entry, as operator[] would.
  return it == boxes_.end() ? nullptr : it->second;
}

void SignResultForm::Form_Load() {
  StartLoading();
  // Read afresh on each load, so the window shows whichever record is current at that moment.
  const SignInformation& sign = CurrentSignInformation();
  const QString revozName = QString::fromStdString(sign.RevozName);
  lblRevozName->setText(revozName);
  // A name N gives the tab caption "Lucky for N".
  SetTabCaption(kLuckyPage, QStringLiteral("Lucky for ") + revozName);
  for (const SignField& field : SignFields()) {
    // at() throws std::out_of_range for a name that was not registered, instead of inserting a
    // null entry.
    SetBoxText(boxes_.at(QString::fromUtf8(field.controls.box)), sign.*field.member);
    if (field.captionPrefix) {
      // Prefix "Lucky Days for " and name N give "Lucky Days for N".
      luckyCaptions_.at(QString::fromUtf8(field.controls.captionName))
          ->setText(QString::fromUtf8(field.captionPrefix) + revozName);
    }
  }
  // Looked up by the English name, because the picture tables are keyed by it.
  ShowSignPicture(sign.EnglishName);
}

void SignResultForm::ShowSignPicture(const std::string& englishName) {
  // Only the Lagna window uses the Lagna set; every other kind uses the Rashi set.
  const SignPictureSet set = Design().kind == SignStarKind::Lagna ? SignPictureSet::Lagna : SignPictureSet::Rashi;
  const QPixmap picture = SignPicture(set, QString::fromStdString(englishName));
  // An unknown name gives a null picture, and the box keeps what it showed before, e.g. the Lagna
  // window's starting picture.
  if (!picture.isNull()) SetPicture(picRashi, picture);
}

}  // namespace qra::signstar::ui
