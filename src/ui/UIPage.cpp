/*
 * Initializes the page, then switches its canvas off.
 */
#include "ui/UIPage.h"

void UIPage::OnCreate() {
  Initialize();
  Hide();
}
