#pragma once

#include "ui/kit/Screen.h"
#include "ui/kit/SectionedList.h"

namespace torvex {

class FahrzeugKategorie;
class FahrzeugModell;
class MainDataManager;

// Told the model the user chose in the vehicle lists.
class FahrzeugKategoryDelegate {
 public:
  virtual ~FahrzeugKategoryDelegate() = default;
  virtual void select_FahrzeugKategoryVCDidFinishWithFahrzeugModell(FahrzeugModell* model) = 0;
};

class FahrzeugModellDelegate {
 public:
  virtual ~FahrzeugModellDelegate() = default;
  virtual void select_FahrzeugModellVCDidFinishWithFahrzeugModell(FahrzeugModell* model) = 0;
};

// The list of vehicle series; a chosen series opens its model list.
class Select_FahrzeugKategoryVC : public Screen, public FahrzeugModellDelegate {
  Q_OBJECT

 public:
  Select_FahrzeugKategoryVC(MainDataManager& mainDataManager, FahrzeugKategoryDelegate* delegate,
                            QWidget* parent = nullptr);

  void didSelectRow(int row);
  void select_FahrzeugModellVCDidFinishWithFahrzeugModell(FahrzeugModell* model) override;

  SectionedList* tableView;

 private:
  MainDataManager* mainDataManager_;
  FahrzeugKategoryDelegate* delegate_;
};

// The models of one series; choosing one makes it the chosen vehicle at once.
class Select_FahrzeugModellVC : public Screen {
  Q_OBJECT

 public:
  Select_FahrzeugModellVC(MainDataManager& mainDataManager, FahrzeugModellDelegate* delegate,
                          FahrzeugKategorie* selected, QWidget* parent = nullptr);

  void didSelectRow(int row);
  void showCompatibilityScreen(int row);
  void alertViewClickedButtonAtIndex(int tag, int buttonIndex);

  SectionedList* tableView;
  FahrzeugKategorie* selectedFahrzeugKategorie;

 private:
  MainDataManager* xmainDataManager_;
  FahrzeugModellDelegate* delegate_;
};

}  // namespace torvex
