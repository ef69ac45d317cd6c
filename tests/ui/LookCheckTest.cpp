/*
 * Checks each look check against small pages built by hand, then tours two real screens in German
 * and English. Each Case builds content into a fresh Page and names a part of the problem its
 * check must report, or nothing where the page must pass. expectFinds matches the reported
 * problems by substring through mentions and prints them all through joined on failure. The tour
 * picks the first model with unit 0x20 and opens the diagnosis screen on that unit's category. It
 * then opens the fault list, and each screenshot runs the whole look check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/MainDataManager.h"
#include "ui/Diagnosis_Screen.h"
#include "ui/ECUClearingVC.h"
#include "ui/Home_Screen.h"
#include "ui/kit/Alert.h"
#include "ui/kit/Controls.h"
#include "ui/kit/SectionedList.h"
#include "LookCheck.h"
#include "UiHarness.h"

namespace torvex {
namespace {

// A window of the phone's size in the window's look, standing for a screen: the title bar, the
// content built by the case, and the band kept free at the foot.
struct Page {
  // Steps run in order: style, title bar, the case's content, show, then settle, so that every
  // widget has its final geometry before a check reads positions.
  explicit Page(const std::function<void(QWidget* screen, QVBoxLayout* content)>& build,
                const QString& extraStyle = {}) {
    screen = std::make_unique<QWidget>();
    // The cut-button case counts on this height: its button at y 667 - 22 = 645 with height 44
    // ends 22 pixels below the edge.
    screen->resize(375, 667);
    Style::apply(screen.get());
    // The extra rules follow the kit's whole sheet, so they win over the kit's rules for the same
    // selectors.
    if (!extraStyle.isEmpty()) screen->setStyleSheet(Style::styleSheet() + extraStyle);
    // Side margins of Style::kMargin, 12 at the top and none at the foot; the kit-row cases
    // measure the row against these side margins.
    QVBoxLayout* content = layOutWithTitleBar(screen.get(), "Page", nullptr, QMargins(Style::kMargin, 12, Style::kMargin, 0));
    build(screen.get(), content);
    screen->show();
    test::UiHarness::settle();
  }
  QWidget* get() const { return screen.get(); }
  std::unique_ptr<QWidget> screen;
};

// Substring match, so a case can name any part of a problem, for example its widget's class or one
// phrase.
bool mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const std::string& p : problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

// One problem per line, for the failure message.
std::string joined(const std::vector<std::string>& problems) {
  std::string out;
  for (const std::string& p : problems) out += p + "\n";
  return out;
}

// One line of this is wider than the 375-pixel page, which the header cases need.
const QString kLongUnit = "1. Tire pressure control / Reifendruck Kontrolle";

// 60 copies give a text far taller than the page; cases cut it with left() where a few lines are
// enough.
QString longText() {
  QString text;
  for (int i = 0; i < 60; ++i) text += "Bitte beachten Sie, dass das Kodieren auf eigene Gefahr geschieht. ";
  return text;
}

// A list of one section under a header made by `header`.
void listWithHeader(QVBoxLayout* content, const std::function<QWidget*()>& header) {
  auto* list = new SectionedList;
  // The object name lets problems name the list.
  list->setObjectName("list");
  SectionedList::DataSource ds;
  // Every section gets a header from the same builder; the section index is ignored.
  ds.headerView = [header](int) { return header(); };
  ds.numberOfRows = [](int) { return 1; };
  ds.rowView = [](int, int) { return new TextRow("Steuergerät nicht verbaut/keine Antwort"); };
  list->setDataSource(ds);
  content->addWidget(list, 1);
}

struct Case {
  const char* what;
  std::function<void(QWidget*, QVBoxLayout*)> build;
  const char* found;  // a part of the problem the check names, or nothing where all is well
  // Runs after the page is shown and settled, for changes the layout would not make, such as
  // resizing a laid-out button.
  std::function<void(QWidget*)> afterShown = {};
};

void expectFinds(const std::function<std::vector<std::string>(QWidget*)>& check, const std::vector<Case>& cases,
                 const QString& extraStyle = {}) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Page per case, destroyed at the end of the iteration, so no case sees another's
    // widgets.
    Page page(c.build, extraStyle);
    if (c.afterShown) c.afterShown(page.get());
    const std::vector<std::string> problems = check(page.get());
    // With no expected part, any problem at all fails the case.
    if (c.found)
      EXPECT_TRUE(mentions(problems, c.found)) << joined(problems);
    else
      EXPECT_TRUE(problems.empty()) << joined(problems);
  }
}

TEST(LookCheck, FindsTextsCutWithoutAnEllipsis) {
  expectFinds(test::cutTexts, {
      {"a section header of one line, longer than the list is wide",
       [](QWidget*, QVBoxLayout* content) {
         listWithHeader(content, [] {
           auto* h = new QLabel(kLongUnit);
           h->setObjectName("header");
           // Fixed to the kit header's height with no word wrap, so the long title can only be cut
           // at its side.
           h->setFixedHeight(SectionHeader::kHeight);
           return h;
         });
       },
       "is cut at its side"},
      {"the kit's header wraps the same title",
       [](QWidget*, QVBoxLayout* content) { listWithHeader(content, [] { return new SectionHeader(kLongUnit); }); },
       nullptr},
      {"a wrapping text held lower than its lines",
       [](QWidget*, QVBoxLayout* content) {
         auto* l = new QLabel(longText().left(300));
         l->setWordWrap(true);
         // 300 characters wrapped in a 375-pixel page need many more lines than 40 pixels hold.
         l->setFixedHeight(40);
         content->addWidget(l);
         content->addStretch();
       },
       "at its foot"},
      {"a check box too narrow for its text",
       [](QWidget*, QVBoxLayout* content) {
         auto* box = new CheckBox("Ich habe den Warnhinweis gelesen und verstanden");
         // 150 pixels is narrower than the German text needs.
         box->setFixedWidth(150);
         content->addWidget(box);
         content->addStretch();
       },
       "CheckBox"},
  });
}

TEST(LookCheck, FindsControlsOutsideTheVisibleArea) {
  expectFinds(test::controlsOutOfView, {
      {"a check box and a button after a long scrolling text",
       [](QWidget*, QVBoxLayout* content) {
         auto* text = new ScrollingTextView;
         text->setText(longText());
         // Placed after a text 60 sentences long, these controls lie below the visible area with
         // nothing on screen hinting at them.
         text->addBelowText(new CheckBox("Ich habe den Warnhinweis gelesen"));
         text->addBelowText(new WrapButton("Stimme zu"));
         content->addWidget(text, 1);
       },
       "nothing shows it is there"},
      {"a button cut in half by the window's edge",
       [](QWidget* screen, QVBoxLayout* content) {
         content->addStretch();
         auto* b = new QPushButton("Stimme NICHT zu", screen);
         // Child of the screen and placed by hand, outside any layout, across the bottom edge.
         b->setGeometry(16, 667 - 22, 343, 44);
       },
       "is cut by the edge of the visible area, with nothing to scroll to it"},
      {"the same text with the controls beneath it, always in view",
       [](QWidget*, QVBoxLayout* content) {
         auto* text = new ScrollingTextView;
         text->setText(longText());
         content->addWidget(text, 1);
         content->addWidget(new CheckBox("Ich habe den Warnhinweis gelesen"));
         // Outside the scrolling text, so it always stays in view.
         content->addWidget(new ButtonRow);
       },
       nullptr},
      {"buttons in rows of a list that scrolls to them",
       [](QWidget*, QVBoxLayout* content) {
         auto* list = new SectionedList;
         SectionedList::DataSource ds;
         // 30 rows overflow the page, but the list scrolls to them, so their buttons must not be
         // reported.
         ds.numberOfRows = [](int) { return 30; };
         ds.rowView = [](int, int row) {
           auto* r = new ListRow;
           (new QHBoxLayout(r))->addWidget(new QPushButton(QString("Unit %1").arg(row)));
           return r;
         };
         list->setDataSource(ds);
         content->addWidget(list, 1);
       },
       nullptr},
  });
}

TEST(LookCheck, FindsButtonRowsThatDiffer) {
  // The foot of a list screen as it was: shares of 2, 2, 3 and 3, the last hidden in its place.
  auto handMadeRow = [](QWidget* screen, QVBoxLayout* content) {
    content->addStretch();
    auto* row = new QHBoxLayout;
    int i = 0;
    for (int share : {2, 2, 3, 3}) {
      auto* b = new WrapButton(QString("Knopf %1").arg(i), screen);
      b->setObjectName(QString("button%1").arg(i++));
      // Ignored width lets the stretch factors alone share the row; keeping the size when hidden
      // leaves the hidden button's share as a gap.
      QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      policy.setRetainSizeWhenHidden(true);
      b->setSizePolicy(policy);
      b->setFixedHeight(44);
      row->addWidget(b, share);
    }
    screen->findChild<QWidget*>("button3")->hide();
    content->addLayout(row);
  };
  // The kit's row of four at the screen's foot, or within the content's side margins.
  auto kitRow = [](int hidden, bool inContent = false) {
    return [hidden, inContent](QWidget* screen, QVBoxLayout* content) {
      content->addStretch();
      ButtonRow* row = inContent ? new ButtonRow : ButtonRow::atFootOf(screen);
      if (inContent) content->addWidget(row);
      for (int i = 0; i < 4; ++i) row->addWrapButton(QString("button%1").arg(i))->setTitle("OK");
      // The name passed to addWrapButton is found here as the object name.
      if (hidden >= 0) row->findChild<QWidget*>(QString("button%1").arg(hidden))->hide();
    };
  };
  expectFinds(test::buttonRowFaults, {
      {"buttons side by side outside the kit's row", handMadeRow, "side by side outside the kit's button row"},
      {"one button at the foot outside the kit's row",
       [](QWidget* screen, QVBoxLayout* content) {
         content->addStretch();
         content->addWidget(new QPushButton("Abbrechen", screen));
       },
       "at the screen's foot"},
      {"a button of the kit's row made narrower by hand", kitRow(-1), "in one row",
       [](QWidget* screen) {
         auto* b = screen->findChild<QPushButton*>("button2");
         // 20 pixels off one button after layout leaves it no longer filling its slot.
         b->setGeometry(b->x(), b->y(), b->width() - 20, b->height());
       }},
      {"the kit's row put within the content's side margins", kitRow(-1, true), "in none of the 4 slots of the row from"},
      {"two buttons that share a slot, shown together",
       [](QWidget* screen, QVBoxLayout* content) {
         content->addStretch();
         ButtonRow* row = ButtonRow::atFootOf(screen);
         QPushButton* ok = row->addButton(new QPushButton("OK"));
         // Both buttons stay shown in the one slot.
         row->addButtonInSlotOf(ok, new QPushButton("Abbrechen"));
       },
       "two buttons shown in slot 0"},
      {"the kit's row of four", kitRow(-1), nullptr},
      {"the kit's row with a hidden button, whose slot stays empty", kitRow(1), nullptr},
      {"the kit's row with its last button hidden", kitRow(3), nullptr},
      {"the kit's row within content that has no side margins",
       [kitRow](QWidget* screen, QVBoxLayout* content) {
         // With no side margins the row in the content spans the width a row at the foot would.
         content->setContentsMargins(0, 0, 0, 0);
         kitRow(1, true)(screen, content);
       },
       nullptr},
  });
}

TEST(LookCheck, FindsAChosenSegmentThatDoesNotStandOut) {
  auto settings = [](QWidget*, QVBoxLayout* content) {
    auto* control = new SegmentedControl;
    control->setTitles({"langsam", "normal", "schnell"});
    control->setSelectedSegmentIndex(1);
    content->addWidget(control);
    content->addStretch();
  };
  // Chosen only by a slightly lighter grey, with the same grey title.
  const QString slightlyLighter =
      "torvex--SegmentedControl > QPushButton:checked { background: #48484a; color: #aeaeb2; }";
  // The style is applied to every case of this call; the second call keeps the kit's own look.
  expectFinds(test::unclearChoices, {{"a slightly lighter segment", settings, "hardly differs"}}, slightlyLighter);
  expectFinds(test::unclearChoices, {{"the kit's chosen segment", settings, nullptr}});
}

TEST(LookCheck, FindsAlertsThatPutTheirTextInTheTitle) {
  // The page stands in for the window the alert is shown over.
  expectFinds([](QWidget* screen) { return test::longAlertTitles(screen); },
              {{"the text as the title",
                [](QWidget* screen, QVBoxLayout*) { AlertView::show(screen, longText().left(400), {}, {"OK"}, 1); },
                "runs over"},
               {"a short title and the text as the message",
                [](QWidget* screen, QVBoxLayout*) { AlertView::show(screen, "Information", longText().left(400), {"OK"}, 1); },
                nullptr}});
}

// The screens whose section headers name a unit with a long name: the diagnosis screen with
// the unit's category in view and all four buttons, and the category's fault list.
TEST(ScreenTour, LongUnitNamesInGermanAndEnglish) {
  for (const char* lang : {"de", "en"}) {
    SCOPED_TRACE(lang);
    // A fresh harness per language.
    test::UiHarness ui({lang});
    const QString suffix = QString("_%1").arg(lang);
    MainDataManager& mdm = ui.mdm();
    // The first model with the tire pressure control at 0x20.
    for (const auto& series : mdm.allFahrzeugKategorien) {
      for (FahrzeugModell* model : series->fahrzeugModelle) {
        // Built for each model but kept in the data manager only when it has unit 0x20.
        auto car = std::make_unique<WorkableModell>(*model, mdm);
        if (car->findFirstWorkableECUWithID(0x20)) {
          mdm.workableModell = std::move(car);
          break;
        }
      }
      // Ends the outer search as soon as the inner loop kept a car.
      if (mdm.workableModell && mdm.workableModell->findFirstWorkableECUWithID(0x20)) break;
    }
    WorkableModell* car = mdm.workableModell.get();
    ASSERT_TRUE(car && car->findFirstWorkableECUWithID(0x20));
    WorkableECUKategorie* category = nullptr;
    for (const auto& k : car->workableECUKategorien)
      if (k->getWorkableECUwithGroupID(0x20)) category = k.get();
    ASSERT_NE(category, nullptr);

    // Both finish callbacks do nothing, so the screens stay up for their screenshots.
    struct NoOwner : DiagnosisScreenDelegate, ECUClearingDelegate {
      void diagnosis_ScreenVCDidFinish() override {}
      void theECUClearingVCdidFinish() override {}
    } owner;
    mdm.diagnosisHasRun = true;  // every button of the row shown
    auto* home = ui.find<Home_Screen>("Home_Screen");
    auto* diagnosis = new Diagnosis_Screen(mdm, home->link(), &owner);
    home->presentViewController(diagnosis, false);
    ui.settle();
    SectionedList* units = diagnosis->rightSide_SelectForDiagnosis_ECU_F;
    for (int s = 0; s < diagnosis->dataSourceDiagnosis.numberOfSections(); ++s)
      if (diagnosis->dataSourceDiagnosis.titleForHeaderInSection(s) == category->getName()) {
        // Taps the category's first unit, then scrolls its header to the top of the list so that
        // the long names are in view.
        units->tapRow(s, 0);
        units->verticalScrollBar()->setValue(units->headerWidget(s)->y());
      }
    // Checks the row at the foot before the picture, which also runs the look check.
    ASSERT_TRUE(diagnosis->continueBtn->isVisible());
    ASSERT_TRUE(ui.screenshot("tour_diagnosis_long_names" + suffix));

    auto* faults = new ECUClearingVC(mdm, home->link(), &owner, category);
    // Presented over the diagnosis screen, so its screenshot shows the fault list in front.
    diagnosis->presentViewController(faults, false);
    ui.settle();
    ASSERT_TRUE(ui.screenshot("tour_fault_list_long_names" + suffix));
    home->dismissViewController(false);
    ui.settle();
  }
}

}  // namespace
}  // namespace torvex
