/*
 * Shows the info tab: a title bar over three stacked text views holding the version and build, the
 * support mail address and the help text. The constructor only builds and lays out the views.
 * viewWillAppear fills them each time the tab comes to the front, so they show the device info and
 * the user defaults as they are at that moment.
 */
#include "ui/Info_Screen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/MainDataManager.h"
#include "platform/Mail.h"

namespace torvex {

// viewWillAppear passes this text to tr_ as the key, so any edit to its wording changes the key as
// well.
const char* Info_Screen::helpTextKey() {
  return "EINSTELLUNGEN:\n\n"
         "KOMMUNIKATIONS-TIEFE: Wenn einzelne Steuergeräte nicht zuverlässig kommunizieren, "
         "wählen Sie die verstärkte Kommunikation.\n\n"
         "KOMMUNIKATIONS-GESCHWINDIGKEIT: Die meisten Adapter benötigen die normale "
         "Geschwindigkeit. Ändern Sie sie nur, wenn keine oder keine stabile Verbindung möglich "
         "ist.\n\n"
         "VERBINDUNGSMETHODE: Ändern Sie die Methode nur, wenn keine Verbindung hergestellt "
         "werden kann.\n\n"
         "ZUSÄTZLICHE OBD DIAGNOSE: Neben den BMW-Fehlern können auch die allgemeinen "
         "OBD-Fehler gelesen und gelöscht werden.\n\n"
         "WICHTIGER HINWEIS IN EIGENER SACHE:\n"
         "Wir können nicht garantieren, dass jede Funktion in jedem Fahrzeug richtig arbeitet. "
         "Fehlercodes und ihre Erklärungen sind nur Hinweise: Fragen Sie vor einer Reparatur oder "
         "vor dem Löschen von Fehlern einen Fachmann. Für Kosten oder Folgen der Nutzung wird "
         "keine Haftung übernommen. Benutzen Sie das Programm nur bei stehendem Fahrzeug und "
         "lassen Sie den Adapter während der Fahrt nie verbunden.\n\n"
         "Mehr Informationen finden Sie unter https://torvex.example\n\n"
         "Vielen Dank, dass Sie Torvex benutzen!";
}

Info_Screen::Info_Screen(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                          QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent) {
  setObjectName("Info_Screen");
  setTabItem("Info", "info2");
  // The side margins are 4 less than the style margin, and the spacing is kept at 2 so the version
  // and address lines sit close together.
  QVBoxLayout* body = layOutWithTitleBar(this, tr_("Info"), &navigationBar,
                                         QMargins(Style::kMargin - 4, 10, Style::kMargin - 4, 0));
  body->setSpacing(2);
  versionTV = new TextView(this);
  versionTV->setObjectName("versionTV");
  Style::setTextRole(versionTV, Style::TextRole::Secondary);
  // The version and address views are only as high as their text. infoTV is added with stretch 1,
  // so it takes all the remaining height.
  versionTV->setFitsContent(true);
  emailTV = new TextView(this);
  emailTV->setObjectName("emailTV");
  emailTV->setFitsContent(true);
  infoTV = new TextView(this);
  infoTV->setObjectName("infoTV");
  body->addWidget(versionTV);
  body->addWidget(emailTV);
  body->addSpacing(10);
  body->addWidget(infoTV, 1);
}

void Info_Screen::viewWillAppear() {
  MainDataManager::myLogI("-[Info_Screen viewWillAppear:]", " ->");
  MainDataManager* mdm = mainDataManager();
  // Without a data manager the views keep whatever they showed before, which is nothing on the
  // first showing.
  if (!mdm) return;
  const DeviceInfo& device = mdm->platform().device;
  // For example, shortVersion "2.1" and buildVersion "57" give "Version 2.1 - 57".
  versionTV->setPlainText(QString("Version %1 - %2")
                              .arg(QString::fromStdString(device.shortVersion),
                                   QString::fromStdString(device.buildVersion)));
  emailTV->setPlainTextDetectingLinks(
      QString::fromStdString(supportAddress(*mdm->platform().userDefaults)));
  infoTV->setPlainTextDetectingLinks(tr_(helpTextKey()));
}

}  // namespace torvex
