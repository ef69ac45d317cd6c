/*
 * Provides the localized-text helper and the base screen's setup. The screen keeps a pointer to
 * the central data object, shares ownership of the adapter link, and builds its tab title and icon
 * from a text key and an image name.
 */
#include "ui/ActionBar_Base_Screen.h"

#include "core/MainDataManager.h"
#include "platform/LocalizedStrings.h"
#include "ui/kit/Images.h"

namespace torvex {

QString tr_(const char* key) { return QString::fromStdString(localizedString(key)); }

ActionBar_Base_Screen::ActionBar_Base_Screen(MainDataManager& mainDataManager,
                                             std::shared_ptr<InterBT> link, QWidget* parent)
    : Screen(parent), mainDataManager_(&mainDataManager), link_(std::move(link)) {}

void ActionBar_Base_Screen::setTabItem(const char* titleKey, const char* imageName) {
  tabTitle_ = tr_(titleKey);
  tabImage_ = imageNamed(imageName);
}

}  // namespace torvex
