/*
 * Carries the two positioning lists between the tactics record and the editors: OnLoad fills the
 * sliders, OnShow draws from them, and OnExit writes their values back and saves. OnLoad has to
 * come first, or OnExit would store whatever the sliders happened to hold. An editor that is
 * missing leaves its list in the record untouched.
 */
#include "menus/PositioningPanel.h"

#include "data/TeamTactics.h"
#include "menus/PositionEditor.h"
#include "platform/ContentReader.h"
#include "ui/SetControl.h"

PositioningPanel* PositioningPanel::current = nullptr;

void PositioningPanel::Read(const platform::ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("editorDef", editorDef);
  r.Ref("editorOff", editorOff);
}

void PositioningPanel::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void PositioningPanel::OnDestroy() {
  // The check keeps a panel that registered later from being cleared by the end of this one.
  if (current == this) current = nullptr;
}

void PositioningPanel::ResetUI() {
  for (PositionEditor* e : {editorDef, editorOff})
    if (e && e->setControl) e->setControl->SetValueIndex(0);
}

void PositioningPanel::OnLoad() {
  const Ref<TeamTactics>& tactics = TeamTactics::data;
  if (!tactics) return;
  if (editorDef) editorDef->LoadData(tactics->defensivePos);
  if (editorOff) editorOff->LoadData(tactics->offensivePos);
}

void PositioningPanel::OnShow() {
  if (editorDef) editorDef->Show();
  if (editorOff) editorOff->Show();
}

void PositioningPanel::OnExit() {
  const Ref<TeamTactics>& tactics = TeamTactics::data;
  if (!tactics) return;
  if (editorDef) tactics->defensivePos = editorDef->GetData();
  if (editorOff) tactics->offensivePos = editorOff->GetData();
  TeamTactics::Save();
}
