// Report tables, plot records and curve files of the moment-curvature analysis.
#pragma once

namespace qorel {

// Report tables.
void Write_Concrete_Properties();
void Write_Thrust_Table();
void Write_Run_Message_Definitions(int& mode);
void Write_MPhi_Table_Heading(int& mode);
void Write_MPhi_Heading_Rows();
void Write_MPhi_Table_Rows(int t);
// The curve-point warning of thrust level t, recorded under WarningCode::MPhiPointLimit.
void Write_Curve_Point_Warning(int t);

// Stress extremes of the current point for the table columns.
void Record_Slice_Maxima();

// Plot records and curve file of level t of the current section.
void Write_MPhi_Curve_Output(int t);

// Capacity summary and factored tables of the section.
void Write_MPhi_Capacity_Summary();

}  // namespace qorel
