/*
 * Shows a warning before a coding write and tells the delegate whether the user ticked the box.
 * The screen's one state is the agreed flag. A tap on the check box flips it, refreshScreen copies
 * it into the box and into the footer button's title, and a tap on the button hands it to the
 * delegate unchanged. The same button therefore either proceeds or backs out.
 */
#include "ui/DisclaimerScreenVC.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "procedures/CodingSessionInformation.h"

namespace torvex {

namespace {

const char* const kWarning =
    "Bitte beachten Sie, dass das Kodieren Ihres Fahrzeuges auf eigene Gefahr geschieht. Schalten "
    "Sie unter keinen Umständen Ihr Fahrzeug ab, beenden Sie nicht die App oder entfernen Sie "
    "keinesfalls den angeschlossenen Adapter. Weiterhin dienen die ausgewählten Kodieroptionen "
    "ausschließlich zu Show-Zwecken und sind nicht für den alltäglichen Einsatz zu gebrauchen.\n\nDas "
    "Kodieren benötigt einen sehr viel komplexeren und längeren Datenaustausch als die Diagnose. "
    "Ausgiebige Tests haben gezeigt, dass Fahrzeuge nach 03/2007 über eine zuverlässige gute "
    "Kommunikations-Verbindung verfügen, die das Kodieren in den meisten Fällen ermöglicht. \n\nJedoch "
    "entspricht die Kommunikationsqualität mit Fahrzeugen vor 03/2007 leider nicht den Erfordernissen "
    "des Kodierens. Diese Modelle können daher nicht per WIFI kodiert werden. \n\nDiese Modelle könnten "
    "jedoch mit einer Kabel-Verbindung kodiert werden, wenn Apple diese unterstützen würde. Auf "
    "https://torvex.example finden Sie mehr Informationen dazu.\nBitte kontaktieren Sie uns, sollten "
    "Sie Fragen bzgl des Kodierens haben!";

const char* const kKombiNote =
    "Nach dem Kodieren des KOMBI muss die Uhrzeit im Fahrzeug neu eingestellt werden. Evtl werden "
    "auch andere Werte wie zB Verbrauch gelöscht. Bei E92 scheint der digitale Tacho leider nicht "
    "kodierbar zu sein.";

}  // namespace

// Chosen by exact name match: "KOMBI" gets the cluster note, a blank line, then the warning; any
// other name, an empty one included, gets the warning alone.
QString DisclaimerScreenVC::disclaimerText(const std::string& unitName) {
  const QString warning = tr_(kWarning);
  return unitName == "KOMBI" ? QString("%1\n\n%2").arg(tr_(kKombiNote), warning) : warning;
}

DisclaimerScreenVC::DisclaimerScreenVC(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                                       DisclaimerDelegate* delegate,
                                       const CodingSessionInformation& currentSession, QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent), delegate_(delegate) {
  setObjectName("DisclaimerScreenVC");
  QVBoxLayout* layout = layOutWithTitleBar(this, tr_("ACHTUNG"), &headerLbl, QMargins());
  layout->setSpacing(8);
  // The warning scrolls; the check box and the button stand beneath it, always in view.
  scrollView = new ScrollingTextView(this);
  scrollView->setObjectName("scrollView");
  // The unit name is read only here, so this text stays as built even if the session later moves
  // to another unit.
  scrollView->setText(disclaimerText(currentSession.currentECUName));
  scrollView->label()->setObjectName("disclaimerLbl");
  layout->addWidget(scrollView, 1);
  backBtn = new CheckBox(tr_("Ich habe den Warnhinweis gelesen"), this);
  backBtn->setObjectName("backBtn");
  auto* boxLine = new QHBoxLayout;
  boxLine->setContentsMargins(Style::kMargin, 0, Style::kMargin, 0);
  boxLine->addWidget(backBtn);
  layout->addLayout(boxLine);
  // The button starts without a title; refreshScreen below gives it one from the agreed flag.
  agreeBtn = ButtonRow::atFootOf(this)->addWrapButton("agreeBtn");
  connect(backBtn, &QAbstractButton::clicked, this, [this] { checkmarkBtn_tapped(); });
  connect(agreeBtn, &QPushButton::clicked, this, [this] { agreeBtn_tapped(); });
  // agreed starts false, so the screen opens unticked, with the back-out title on the button.
  refreshScreen();
}

void DisclaimerScreenVC::viewWillAppear() { refreshScreen(); }

void DisclaimerScreenVC::refreshScreen() {
  // setChecked overrides whatever state the box gave itself, so the box always shows the screen's
  // flag.
  backBtn->setChecked(agreed);
  agreeBtn->setTitle(agreed ? tr_("Stimme zu - kodiere jetzt!") : tr_("Stimme NICHT zu - zurück"));
}

void DisclaimerScreenVC::checkmarkBtn_tapped() {
  // The box's own click has flipped its state already; the screen's state follows the tap.
  agreed = !agreed;
  refreshScreen();
}

void DisclaimerScreenVC::agreeBtn_tapped() {
  // Without a delegate the tap does nothing; an unticked box reports false, which the button's
  // title presents as going back.
  if (delegate_) delegate_->disclaimerScreenVC_didFinishWithAgreement(agreed);
}

}  // namespace torvex
