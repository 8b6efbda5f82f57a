// Plane geometry of the sliced cross-section: rotation of point sets by the
// loading angle, y ranges, polygon areas at or below a line and between two
// lines, circular segments, and the slice that holds a given height.
#pragma once

#include "core/state_bending.hpp"

namespace qorel {

// dest = RotationMatrix * src for points 1..n; every other row of dest is 0.
// src and dest must be different arrays.
void Transform_Section_Coordinates(const PointArray& src, PointArray& dest, int n);

// Smallest and largest y of points 1..n (both y(1) when n < 2).
void Find_Y_Range(const PointArray& pts, int n, double& ymin, double& ymax);

// Signed area of the part of the counter-clockwise polygon at or below y = cut.
double fn_Polygon_Area_Below(const PointArray& pts, int n, double cut);

// Area of the polygon between the lines y = lower and y = upper.
double fn_Polygon_Strip_Area(const PointArray& pts, int n, double lower, double upper);

// Area of the segment of height h cut from a circle of diameter D.
double fn_Circle_Segment_Area(double D, double h);

// Index of the slice that holds y: the first i with SliceY(i+1) < y <= SliceY(i).
// A y above the top edge belongs to slice 1, a y at or below the bottom edge to slice N.
int fn_FindSliceY(double y);

}  // namespace qorel
