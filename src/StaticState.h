#pragma once

// Every static the game keeps goes back to its start-up state, module by module, from the game
// down to the engine layer. Start-up and exit call it, and so does the test harness around every
// test; it runs only while no engine does.
void ResetStaticState();
