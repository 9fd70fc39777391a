/*
 * Reads strings in edition order; Apply replaces the text only when the running edition has one.
 */
#include "ui/AppTextControl.h"

#include "platform/ContentReader.h"
#include "platform/Text.h"

using namespace platform;

void AppTextControl::Read(const ContentReader& r) {
  r.Get("texts", texts);
}

void AppTextControl::Apply() {
  auto text = ForEdition(texts);
  if (Text* t = GetComponent<Text>(); t && text) t->text = *text;
}
