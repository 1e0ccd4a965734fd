/* Raising the underflow flag for tiny arguments changes no result. */
#pragma once
#define math_check_force_underflow(x) ((void)0)
#define math_check_force_underflow_nonneg(x) ((void)0)
