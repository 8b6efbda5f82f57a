    2                                                                                                   Line 14: Number of stiffness matrix K-values computed
  1.4410660E+05  6.4238635E+05  1.4410660E+06  2.0633011E+07  2.0633011E+07  6.4238635E+08  1.0000000E-01  1.0000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
  2.8821321E+05  1.2847727E+06  1.4410660E+06  2.0633011E+07  2.0633011E+07  6.4238635E+08  2.0000000E-01  2.0000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta
    3    3    2                                                                                         Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type
    1    4  5.0000000E-02  3.8793606E+04  3.5340159E+05  3.8793606E+04  2.4000000E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    2    4  3.3391839E-01  2.5907797E+05  2.3601458E+06  2.5907797E+05  2.4000000E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    3    4  5.0000000E-01  3.8793606E+05  3.5340159E+06  3.8793606E+05  2.4000000E+01  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    4    5  5.0000000E-02  7.1972002E+04  1.0318214E+06  7.1972002E+04  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    5    5  3.3391839E-01  4.8065550E+05  6.8908829E+06  4.8065550E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    6    5  5.0000000E-01  7.1972002E+05  1.0318214E+07  7.1972002E+05  0.0000000E+00  0.0000000E+00    Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft
    4  1.5000000E+07  4.2303962E-08  2.2029185E-10                                                      Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept
  0.0000000E+00  6.8365238E-03  5.1352742E+04  5.0000000E+03                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  5.0000000E+06  8.2356153E-03  6.7307889E+04  5.0000000E+03                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  1.0000000E+07  1.0646081E-02  9.5566246E+04  5.0000000E+03                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
  1.5000000E+07  1.5885108E-02  1.5853338E+05 -5.8091977E+03                                            Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)
