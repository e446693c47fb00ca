/*
 * Builds and fills the Nakshatra result window. One table, NakshatraFields, pairs each string
 * member of NakshatraInformation with a place to show it (the header column or a tab page) and
 * with its control names, caption and tooltip. The constructor walks that table to create the
 * header boxes and the page boxes, and it stores every box in boxes_ under its object name.
 * Form_Load then walks the same table again and copies each member's text into the box stored
 * under that name. The constructor must therefore have run in full before Form_Load, and the table
 * must not change between the two calls.
 */
#include "signstar/frmResultNakshatra.h"

#include <QLineEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "platform/TextColour.h"

QRA_REGISTER_FORM_AS(qra::signstar::frmResultNakshatra, frmResultNakshatra)

namespace qra::signstar {
namespace {

// The body size is the right-hand column plus its margins: 244 + 726 + a 10-pixel margin gives 980
// wide. The advert row ends at 552 + 40 = 592, and a 4-pixel margin gives 596 high.
constexpr int kBodyWidth = 980;
constexpr int kBodyHeight = 596;

// The tab captions line up with the field pages. Fields with page p appear under caption p - 1
// counting from zero, so page 1 is "More About Nakshatra Name" and page 5 is "Career And Health
// And Domestic". No field in the table uses the last caption.
const ui::ResultWindowDesign kDesign{
    .kind = SignStarKind::Nakshatra,
    .caption = "Quarvel Nakshatra",
    .aboutParagraph =
        "Quarvel Nakshatra finds your Nakshatra, the birth star: the one of the 27 lunar mansions of 13\xC2\xB0" "20' "
        "in which the Moon stood at the moment of your birth. The Nakshatra is the finest measure of the Moon's "
        "place and tells much about temperament, gifts and the course of life. Type your date, time and place of "
        "birth, and the program works out the sidereal Moon with the Lahiri ayanamsha and explains its Nakshatra: "
        "its deity, ruling planet, symbol and nature, your traits good and bad, the careers that suit you, your "
        "domestic life and your health.",
    .inputWindow = "frmMainNakshatra",
    .reportWindow = "frmSaveNakshatra",
    .bannerName = "Frame7",
    .advertName = "Label17",
    .aboutTitleName = "Label23",
    .aboutTextName = "Label22",
    .tabCaptions = {"More About Nakshatra Name", "General And Physical Features", "Positive Human Traits",
                    "Negative Human Traits", "Career And Health And Domestic", "About Software"},
};

// Where each field of the record is shown: the header (page 0) or a page.
struct NakshatraField {
  // A pointer to a std::string member of NakshatraInformation. It lets one table entry both place
  // a control and, through nakshatra.*member, read the text that goes into it.
  std::string NakshatraInformation::*member;
  // 0 puts the field in the left header column under the picture. Values 1 to 5 put it on that tab
  // page.
  int page;
  ui::FieldControls controls;
};

using N = NakshatraInformation;

// clang-format off
const std::vector<NakshatraField>& NakshatraFields() {
  // The vector is a function-local static, so it is built once on first use. Both the constructor
  // and Form_Load then see the same entries in the same order, and that order sets the order of
  // the rows within the header and within each page.
  static const std::vector<NakshatraField> fields{
      {&N::RulingPlanet, 0, {"txtRullingPlanet", "lblRullingPlanet", "Ruling Planet ",
          "This signifies the planet that has a powerful effect on this nakshatra."}},
      {&N::AstronomicalName, 0, {"txtAstronomicalName", "lblAstronomicalName", "Astronomical Name",
          "This is the equivalent English constellation name."}},
      {&N::AnimalSymbol, 0, {"txtAnimalSymbol", "lblAnimalSymbol", "Animal Symbol",
          "This signifies the animal that the nakshatra is associated with."}},
      {&N::Symbol, 0, {"txtSymbol", "lblSymbol", "Symbol", "This defines the symbol of the nakshatra.", false, 0, 2}},

      {&N::Nature, 1, {"txtNature", "lblNature", "Nature of Nakshatra",
          "Each Nakshatra is also governed by a nature, which essentially describes temperament."}},
      {&N::RulingDeva, 1, {"txtRullingDeva", "lblRullingDeva", "Name of Ruling Deva /Demi God",
          "This signifies the demigods who bless or curse the native born under this nakshatra."}},
      {&N::PurposeOfTheDeva, 1, {"txtPurposeOfTheDeva", "lblPurposeOfTheDeva", "Purpose of the Deva",
          "This signifies the importance of the demigod ruling this nakshatra.", false, 0, 2}},
      {&N::Element, 1, {"txtElement", "lblElement", "Element / Tatthwa",
          "This means \"things\" and it describes the essential constitution of all things."}},
      {&N::PartOfBody, 1, {"txtPartOfBody", "lblPartOfBody", "Part of Body",
          "This shows the part of the body that a particular nakshatra governs."}},
      {&N::Dosha, 1, {"txtDosha", "lblDosha", "Dosha", nullptr}},
      {&N::Gender, 1, {"txtGender", "lblGender", "Gender",
          "The male nakshatra is more dynamic while the female nakshatra is a passive one.", false, 1}},
      {&N::PurposeInLife, 1, {"txtPurposeInLife", "lblPurposeInLife", "Purpose in Life", nullptr, false, 1}},
      {&N::Temperaments, 1, {"txtTemperaments", "lblTemperaments", "Temperaments",
          "The Gana - The species that determines that Nakshatra's nature: Deva (Godly); Manushya (Manlike) and "
          "Rakshasa (Demonlike).", false, 1}},
      {&N::BestDirection, 1, {"txtBestDirection", "lblBestDirection", "Best Direction",
          "This signifies the lucky directions for people born under this nakshatra.", false, 1}},
      {&N::LuckyGemstone, 1, {"txtLuckyGemstone", "lblLuckyGemstone", "Lucky Gemstone",
          "This signifies the lucky gemstones for people born under this nakshatra.", false, 1}},

      {&N::GeneralAndPhysicalFeatures, 2, {"txtGeneralAndPhysicalFeatures", "lblGeneralAndPhysicalFeatures",
          "General And Physical Features",
          "This describes the physical stature of a person born under this nakshatra.", true}},
      {&N::PositiveHumanTraits, 3, {"txtPositiveHumanTraits", "lblPositiveHumanTraits", "Positive Human Traits",
          "This signifies the good qualities of human nature.", true}},
      {&N::NegativeHumanTraits, 4, {"txtNegativeHumanTraits", "lblNegativeHumanTraits", "Negative Human Traits",
          "This signifies the bad qualities of human nature.", true}},
      {&N::BestCareerOptions, 5, {"txtBestCareerOptions", "lblBestCareerOptions", "Best Career Options",
          "This shows the best-suited careers.", true}},
      {&N::DomesticLife, 5, {"txtDomesticLife", "lblDomesticLife", "Domestic Life",
          "This signifies the kind of domestic life a person will lead. ", true}},
      {&N::Health, 5, {"txtHealth", "lblHealth", "Health",
          "This includes all health concerns for a born under this Nakshatra.", true}},
  };
  return fields;
}
// clang-format on

}  // namespace

frmResultNakshatra::frmResultNakshatra() : SignStarResultForm(kDesign, kBodyWidth, kBodyHeight) {
  QWidget* body = Body();

  // Left: the picture (taller than wide) and four header rows, each a
  // caption above its box; a box for values too long for one line wraps
  // them, and the rows below make room.
  picNakshatra = ui::MakePictureBox(body, QStringLiteral("picNakshatra"), ui::PxRect(10, 10, 220, 272));
  // InitialNakshatraPicture is shown until Form_Load finds a picture matching the nakshatra's
  // name.
  ui::SetPicture(picNakshatra, InitialNakshatraPicture());
  // The header rows start 10 units below the picture, which runs from 10 to 10 + 272 = 282.
  int top = ui::Px(292);
  // Only page-0 entries are placed here. They are laid out in table order, each one below the one
  // before.
  for (const NakshatraField& field : NakshatraFields()) {
    if (field.page != 0) continue;
    QLabel* caption = ui::MakeLabel(body, QString::fromUtf8(field.controls.captionName),
                                    QString::fromUtf8(field.controls.caption),
                                    QRect(ui::Px(10), top, ui::Px(220), ui::Px(18)));
    caption->setToolTip(QString::fromUtf8(field.controls.tooltip));
    const QString name = QString::fromUtf8(field.controls.box);
    const QRect rect(ui::Px(10), top + ui::Px(20), ui::Px(220), ui::Px(24));
    QWidget* box = nullptr;
    // A field asking for more than one line gets a wrapping box for values too long to fit on one
    // line.
    if (field.controls.lines > 1) {
      box = ui::MakeReadOnlyWrappedBox(body, name, field.controls.lines, rect);
    } else {
      box = ui::MakeReadOnlyBox(body, name, rect);
    }
    boxes_[name] = box;
    // Reading the box's geometry after it is made, rather than using rect, lets a wrapped box that
    // came out taller push the next rows down. For example, taking Px(n) as n, the first caption
    // sits at 292 and its box spans 312 to 335 (bottom() is top + height - 1). The next row then
    // starts at 335 + 1 + 6 = 342.
    top = box->geometry().bottom() + 1 + ui::Px(6);
  }

  // Right: the banner, the nakshatra's name at its right end, the tab strip,
  // Back and Save under it at the right, the advert label below them.
  banner->setGeometry(ui::PxRect(244, 4, 726, 50));
  // The name label starts empty and gets its text in Form_Load.
  lblNakshatra = ui::MakeLabel(body, QStringLiteral("lblNakshatra"), QString(), ui::PxRect(244, 58, 726, 30));
  lblNakshatra->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont nameFont = lblNakshatra->font();
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.7);
  nameFont.setBold(true);
  lblNakshatra->setFont(nameFont);
  // The purple 128, 0, 128 has the same value as the report's heading colour.
  platform::SetTextColour(lblNakshatra, QColor(128, 0, 128));
  TS->setGeometry(ui::PxRect(244, 92, 726, 420));
  cmdBack->setGeometry(ui::PxRect(744, 518, 110, 30));
  cmdSave->setGeometry(ui::PxRect(860, 518, 110, 30));
  advert->setGeometry(ui::PxRect(244, 552, 726, 40));

  // Each page gets its rows in table order. AddPageFields returns the boxes it creates, and they
  // are stored under their object names, so Form_Load can find them by the box name given in the
  // table.
  for (int page = 1; page < PageCount(); ++page) {
    std::vector<ui::FieldControls> rows;
    for (const NakshatraField& field : NakshatraFields()) {
      if (field.page == page) rows.push_back(field.controls);
    }
    for (QWidget* box : AddPageFields(page, rows)) boxes_[box->objectName()] = box;
  }

  // This runs last, after every header and page box above has been created.
  OrderTabStops(true);
}

// Unlike the at() lookups in Form_Load, this returns nullptr for a name that has no box instead of
// throwing.
QWidget* frmResultNakshatra::Box(const QString& name) const {
  const auto it = boxes_.find(name);
  return it == boxes_.end() ? nullptr : it->second;
}

void frmResultNakshatra::Form_Load() {
  StartLoading();
  // Every field of the record is read through the table, so the whole window shows this one
  // record.
  const NakshatraInformation& nakshatra = CurrentNakshatraInformation();
  const QString name = QString::fromStdString(nakshatra.Name);
  lblNakshatra->setText(name);
  // Tab 1 gets the nakshatra's own name in place of the generic caption set by the design.
  SetTabCaption(1, QStringLiteral("More About ") + name + QStringLiteral(" Nakshatra"));
  for (const NakshatraField& field : NakshatraFields()) {
    // boxes_.at throws std::out_of_range if a table entry has no stored box. That holds only while
    // the constructor keeps storing a box for each entry under the table's box name.
    ui::SetBoxText(boxes_.at(QString::fromUtf8(field.controls.box)), nakshatra.*field.member);
  }
  // Without a picture of that exact name the initial one stays.
  const QPixmap picture = NakshatraPicture(name);
  if (!picture.isNull()) ui::SetPicture(picNakshatra, picture);
}

}  // namespace qra::signstar
