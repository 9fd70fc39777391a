/*
 * Downloads a picture for one jersey and shows the result in a preview. Show picks the jersey and
 * must come before an address is entered, since KitUrlField_OnEndEdit does nothing without one.
 * The download then runs through DownloadJersey and ApplyImage, and ShowPreview redraws from the
 * jersey's main texture.
 */
#include "menus/KitLoader.h"

#include "foundation/FilePath.h"
#include "menus/PageJerseys.h"
#include "menus/WebLoader.h"
#include "platform/ContentReader.h"
#include "platform/InputField.h"
#include "platform/RawImage.h"
#include "platform/SceneObject.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

using namespace platform;

KitLoader* KitLoader::current = nullptr;

void KitLoader::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("kitUrlField", kitUrlField);
  r.Ref("jerseyImg", jerseyImg);
}

void KitLoader::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void KitLoader::OnStart() {
  if (kitUrlField)
    kitUrlField->onEndEdit.AddListener([this](const std::string& text) { KitUrlField_OnEndEdit(text); });
}

void KitLoader::OnDestroy() {
  if (current == this) current = nullptr;
}

void KitLoader::Show(const Ref<Jersey>& jersey) {
  UIMenu::Show();
  Navbar::Hide();
  _jersey = jersey;
  if (kitUrlField) kitUrlField->SetTextWithoutNotify("");
  ShowPreview();
}

void KitLoader::ShowPreview() {
  if (!_jersey || !jerseyImg) return;
  jerseyImg->texture = _jersey->mainTexture();
  UI::SetValue(jerseyImg, "text", _jersey->GetName());
}

void KitLoader::Load_Click() {
  if (!kitUrlField) return;
  kitUrlField->SetTextWithoutNotify("");
  kitUrlField->ActivateInputField();
}

void KitLoader::Exit_Click() {
  Close();
  Navbar::Show();
  // The jersey page, if there is one, loads its content again so that it can show a kit changed
  // here.
  if (PageJerseys::current) PageJerseys::current->LoadContent();
}

void KitLoader::KitUrlField_OnEndEdit(const std::string& text) {
  std::string address = WebLoader::TrimAddress(text);
  if (!address.empty() && _jersey) DownloadJersey(_jersey, address);
}

std::string KitLoader::ApplyImage(Jersey& jersey, const std::vector<std::uint8_t>& bytes) {
  std::string error = WebLoader::StoreImage(bytes, FilePath::Kits(), jersey.GetFileName());
  // A failed store returns before the jersey is touched, so it keeps its present textures.
  if (!error.empty()) return error;
  jersey.ResetTextures();
  jersey.Initialize();
  return {};
}

void KitLoader::DownloadJersey(const Ref<Jersey>& jersey, const std::string& address) {
  // The callback holds the jersey the download began for. If Show has moved from A to B meanwhile,
  // A gets the picture and the preview draws B.
  WebLoader::Start(*this, address, WebLoader::ImageLimits(), [this, jersey](HttpResult& result) {
    if (result.ok)
      if (std::string error = ApplyImage(*jersey, result.body); !error.empty()) WebLoader::ShowError(error);
    ShowPreview();
  });
}
