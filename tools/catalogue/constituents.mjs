// The program's 37 constituents in its order, and the spellings the database
// uses for them (compared upper case, without blanks and parentheses).
export const constituentNames = [
  "M2", "S2", "N2", "K1", "M4", "O1", "M6", "MK3", "S4", "MN4", "NU2", "S6", "MU2", "2N2",
  "OO1", "LAM2", "S1", "M1", "J1", "MM", "SSA", "SA", "MSF", "MF", "RHO1", "Q1", "T2", "R2",
  "2Q1", "P1", "2SM2", "M3", "L2", "2MK3", "K2", "M8", "MS4",
];

const aliases = { LAMBDA2: "LAM2", LMBDA2: "LAM2", LDA2: "LAM2", RHO: "RHO1" };

export function constituentColumn(published) {
  const normal = published.toUpperCase().replace(/[\s()]/g, "");
  const index = constituentNames.indexOf(aliases[normal] ?? normal);
  return index < 0 ? undefined : index;
}
