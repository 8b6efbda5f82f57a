// Cross-section properties of the pile at a depth, and the pile section of every node.
#pragma once

namespace qorel {

// Width, moment of inertia, area, bending stiffness and second dimension at the
// depth x along the pile, into SectionPropertiesAtDepth.
void Interpolate_Section_Properties(double x);

// Gives every node its pile section and every section its first and last node.
void Assign_Nodes_To_Sections(int& n);

// Straight line through (x1, y1) and (x2, y2); slope 0 and intercept y1 when y1 = y2.
void Line_Through_Two_Points(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept);

}  // namespace qorel
