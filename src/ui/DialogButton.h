#pragma once

// The dialog box's button sets: OK alone, OK and Cancel, Yes and No.
enum class DialogButton { Ok = 0, OkCancel = 1, YesNo = 2 };
