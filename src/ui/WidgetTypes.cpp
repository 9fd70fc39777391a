/*
 * Fills the component registry with the interface's widget types. Add ties a class to a type name,
 * and AddHandler ties one of its member functions to that type name and a handler name. The
 * strings are what content refers to, so a class can be renamed in code while its string stays,
 * but a changed string no longer matches the content that uses it. Each type here is added before
 * its handlers.
 */
#include "ui/WidgetTypes.h"

#include "platform/ComponentRegistry.h"
#include "ui/AbilityChart.h"
#include "ui/AppColorControl.h"
#include "ui/AppDestroyControl.h"
#include "ui/AppImageControl.h"
#include "ui/AppPositionControl.h"
#include "ui/AppSizeControl.h"
#include "ui/AppTextControl.h"
#include "ui/AppVisibilityControl.h"
#include "ui/ColorPicker.h"
#include "ui/DialogBox.h"
#include "ui/DraggableObj.h"
#include "ui/GridControl.h"
#include "ui/Icon.h"
#include "ui/ModelRotatorHandler.h"
#include "ui/ModelViewer.h"
#include "ui/Navbar.h"
#include "ui/PositionViewer.h"
#include "ui/QuickMenu.h"
#include "ui/RowControl.h"
#include "ui/SetControl.h"
#include "ui/TabMenu.h"
#include "ui/UIPage.h"

void RegisterWidgetTypes(platform::ComponentRegistry& registry) {
  registry.Add<Navbar>("Navbar");
  // The type name goes in beside the handler name, which lets Navbar and SetControl both offer a
  // Next_Click and a Back_Click.
  registry.AddHandler<Navbar>("Navbar", "Next_Click", &Navbar::Next_Click);
  registry.AddHandler<Navbar>("Navbar", "Back_Click", &Navbar::Back_Click);
  registry.Add<TabMenu>("TabMenu");
  registry.Add<UIPage>("UIPage");
  registry.Add<GridControl>("GridControl");
  registry.Add<RowControl>("RowControl");
  registry.Add<SetControl>("SetControl");
  registry.AddHandler<SetControl>("SetControl", "Back_Click", &SetControl::Back_Click);
  registry.AddHandler<SetControl>("SetControl", "Next_Click", &SetControl::Next_Click);
  registry.Add<QuickMenu>("QuickMenu");
  registry.AddHandler<QuickMenu>("QuickMenu", "Home_Click", &QuickMenu::Home_Click);
  registry.AddHandler<QuickMenu>("QuickMenu", "Settings_Click", &QuickMenu::Settings_Click);
  registry.AddHandler<QuickMenu>("QuickMenu", "Tactics_Click", &QuickMenu::Tactics_Click);
  registry.AddHandler<QuickMenu>("QuickMenu", "Database_Click", &QuickMenu::Database_Click);
  // The cast names the Show that takes no arguments. A bare &QuickMenu::Show would leave the
  // template unable to deduce one function wherever Show has overloads.
  registry.AddHandler<QuickMenu>("QuickMenu", "Show", static_cast<void (QuickMenu::*)()>(&QuickMenu::Show));
  registry.AddHandler<QuickMenu>("QuickMenu", "Close", &QuickMenu::Close);
  registry.Add<DialogBox>("DialogBox");
  registry.Add<DraggableObj>("DraggableObj");
  registry.Add<Icon>("Icon");
  registry.Add<ModelViewer>("ModelViewer");
  registry.Add<AbilityChart>("AbilityChart");
  registry.Add<ColorPicker>("ColorPicker");
  registry.Add<PositionViewer>("PositionViewer");
  registry.Add<ModelRotatorHandler>("ModelRotatorHandler");
  // The App controls are added without handlers, so nothing registered here lets a click list call
  // into them.
  registry.Add<AppColorControl>("AppColorControl");
  registry.Add<AppDestroyControl>("AppDestroyControl");
  registry.Add<AppImageControl>("AppImageControl");
  registry.Add<AppPositionControl>("AppPositionControl");
  registry.Add<AppSizeControl>("AppSizeControl");
  registry.Add<AppTextControl>("AppTextControl");
  registry.Add<AppVisibilityControl>("AppVisibilityControl");
  // These belong to the DialogBox added further up. The link is the type name, not the position,
  // so both strings must match exactly.
  registry.AddHandler<DialogBox>("DialogBox", "Ok_Click", &DialogBox::Ok_Click);
  registry.AddHandler<DialogBox>("DialogBox", "Cancel_Click", &DialogBox::Cancel_Click);
}
