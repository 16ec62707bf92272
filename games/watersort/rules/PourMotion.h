// The numbers of a pour's motion that follow from the board: where the source flies beside the target,
// how long the flight takes, which tilt pose it plays and how long its stream reaches.
#pragma once

namespace twelve::watersort {

struct FlightPlan {
  float x = 0, y = 0;   // local point beside the target
  float seconds = 0;
  bool mirrored = false;  // the source stands right of a target on the left half, tilting leftwards
};

// The source at (fromX, fromY) flying to pour into the target at (toX, toY).
FlightPlan PlanFlight(float fromX, float fromY, float toX, float toY, int bottlesInPlay);

// The tilt pose for `poured` units out of a source holding `sourceUnits` before the pour (-1 .. -10);
// 0 when the pair cannot occur.
int TiltStatus(int poured, int sourceUnits);

// The stream's extra length with many small bottles on the board.
float StreamExtraLength(int bottlesInPlay);

}  // namespace twelve::watersort
