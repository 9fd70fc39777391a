#pragma once

class Team;

// Puts a team's footballers on the pitch from its team sheet.
class TeamManagement {
 public:
  // A sheet (with kits to choose from) for each side that has a record and none yet, its
  // players unfit for the match's competition replaced, and the kits both sides wear.
  static void CreateSheets(Team* home, Team* away);
  // One footballer per squad entry, in order, made from the player template, given his record
  // and his slot (applied later, when the team has its side); then the team's escape sets.
  static void CreatePlayers(Team& team);
  // When play resumes after the tactics were changed: each pending substitution brings a new
  // footballer on in the outgoing one's place (taking over the ball and the pending restart);
  // one whose outgoing footballer is no longer on the pitch (sent off, already replaced) or
  // whose incoming one has already played stays pending. Then every squad entry's footballer,
  // except one sent off, gets his slot applied, the current settings and his guard pose off.
  static void ApplyTactics(Team& team);
  // Every footballer of the sheet gets his slot applied and stands at its point, facing the
  // rival goal.
  static void PlacePlayers(Team& team);
};
