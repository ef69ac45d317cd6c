/*
 * Fills a list with the live parameters the engine offers and reports one choice to the delegate.
 * The list is read once in the constructor and is not refreshed when the screen reappears. Each
 * row shows the parameter's name and unit, and is as high as its wrapped text needs at the current
 * width. A tapped row reports its parameter. The back button reports the parameter the screen was
 * opened with, and the other button reports null. A text above the list explains an empty list and
 * is hidden otherwise.
 */
#include "ui/Select_ParameterVC.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <climits>

#include "core/MainDataManager.h"
#include "procedures/MonitoringRun.h"

namespace torvex {

namespace {

// No row is lower than this, even for a one-line text.
constexpr int kMinimumRowHeight = 44;
// The row text's room: the row's side margins, and its padding above and below.
constexpr int kRowTextInset = Style::kMargin + 12;
constexpr int kRowTextPadding = 10;

}  // namespace

// A null delegate makes every choice a no-op; currentlySelectedParameter is only handed back by
// the back button and may itself be null.
Select_ParameterVC::Select_ParameterVC(MainDataManager& mainDataManager, std::shared_ptr<InterBT> link,
                                       Select_ParameterVCDelegate* delegate,
                                       ECUParameter* currentlySelectedParameter, QWidget* parent)
    : ActionBar_Base_Screen(mainDataManager, std::move(link), parent),
      currentlySelectedParameter(currentlySelectedParameter),
      delegate_(delegate) {
  setObjectName("Select_ParameterVC");
  QVBoxLayout* layout = layOutWithTitleBar(this, tr_("Parameter wählen"), &navigationBar,
                                           QMargins(0, 0, 0, 0));
  // Above the list, with the screen's margins.
  auto* reasonLine = new QHBoxLayout;
  reasonLine->setContentsMargins(Style::kMargin, 12, Style::kMargin, 0);
  reasonTV = new TextView(this);
  reasonTV->setObjectName("reasonTV");
  reasonTV->setFitsContent(true);
  reasonLine->addWidget(reasonTV);
  theTable = new SectionedList(this);
  theTable->setObjectName("theTable");
  layout->addLayout(reasonLine);
  layout->addWidget(theTable, 1);

  ButtonRow* buttons = ButtonRow::atFootOf(this);
  backBtn = buttons->addWrapButton("backBtn");
  keinParameterBtn = buttons->addWrapButton("keinParameterBtn");
  connect(backBtn, &QPushButton::clicked, this, [this] { backBtnTapped(); });
  connect(keinParameterBtn, &QPushButton::clicked, this, [this] { keinParameterBtnTapped(); });

  // This has to come after reasonTV is created, because it sets that view's text and visibility.
  prepareAllParametersForCurrentEngine();
  SectionedList::DataSource ds;
  // The section argument is ignored, so the list has exactly one section holding every offered
  // parameter.
  ds.numberOfRows = [this](int) { return static_cast<int>(allParametersForCurrentEngine.size()); };
  ds.rowView = [this](int, int row) {
    return new TextRow(rowText(*allParametersForCurrentEngine.at(static_cast<size_t>(row))),
                       Style::TextRole::Muted);
  };
  ds.rowHeight = [this](int, int row) { return rowHeight(row); };
  ds.didSelect = [this](int, int row) { didSelectRow(row); };
  theTable->setDataSource(std::move(ds));
}

// Row heights depend only on the width, so a change of height alone keeps the list as it is.
void Select_ParameterVC::resizeEvent(QResizeEvent* event) {
  ActionBar_Base_Screen::resizeEvent(event);
  // The rows are as high as their texts need at the list's width.
  if (event->size().width() != event->oldSize().width()) theTable->reloadData();
}

void Select_ParameterVC::prepareAllParametersForCurrentEngine() {
  allParametersForCurrentEngine = MonitoringRun::parametersOfferedByEngine(*mainDataManager());
  // An empty list says why. A car has no engine until a connection test identifies it: not
  // after a test in which the engine did not answer, nor once another vehicle is chosen.
  const WorkableModell* car = mainDataManager()->workableModell.get();
  reasonTV->setPlainText(
      !car || !car->motor
          ? tr_("Für das gewählte Fahrzeug ist kein Motor bekannt. Parameter können gewählt werden, sobald "
                "ein Verbindungstest seinen Motor erkannt hat.")
          : tr_("Für den erkannten Motor sind keine Parameter bekannt."));
  reasonTV->setVisible(allParametersForCurrentEngine.empty());
}

QString Select_ParameterVC::rowText(const ECUParameter& parameter) {
  const QString name = QString::fromStdString(parameter.name);
  // Example: name "Speed" with unit "km/h" gives "Speed (km/h)", while unit "-" or an empty unit
  // gives just "Speed".
  if (parameter.einh.empty() || parameter.einh == "-") return name;
  return QString("%1 (%2)").arg(name, QString::fromStdString(parameter.einh));
}

int Select_ParameterVC::rowHeight(int row) const {
  const QString text = rowText(*allParametersForCurrentEngine.at(static_cast<size_t>(row)));
  const QFontMetrics metrics(Style::font(Style::kBodySize));
  // The room is clamped to 1 so a widget narrower than the inset still measures a positive width;
  // the INT_MAX height lets the text wrap without limit.
  const int room = qMax(1, width() - kRowTextInset);
  const int textHeight = metrics.boundingRect(QRect(0, 0, room, INT_MAX), Qt::TextWordWrap, text).height();
  // Example: text measured 40 px high gives 40 + 20 = 60, while an 18 px line gives 38 and is
  // raised to 44.
  return qMax(kMinimumRowHeight, textHeight + 2 * kRowTextPadding);
}

void Select_ParameterVC::viewWillAppear() {
  MainDataManager::myLogI("-[Select_ParameterVC viewWillAppear:]", " ->");
  backBtn->setTitle(tr_("zurück"));
  keinParameterBtn->setTitle(tr_("kein Parameter"));
}

void Select_ParameterVC::didSelectRow(int row) {
  // An out-of-range row reports nothing at all, not even null.
  if (row < 0 || static_cast<size_t>(row) >= allParametersForCurrentEngine.size()) return;
  if (delegate_) delegate_->select_ParameterVCDidFinishWithParameter(allParametersForCurrentEngine[static_cast<size_t>(row)]);
}

void Select_ParameterVC::backBtnTapped() {
  if (delegate_) delegate_->select_ParameterVCDidFinishWithParameter(currentlySelectedParameter);
}

void Select_ParameterVC::keinParameterBtnTapped() {
  if (delegate_) delegate_->select_ParameterVCDidFinishWithParameter(nullptr);
}

}  // namespace torvex
