// Writes the number texts the game's text formatting must reproduce, as produced by the
// runtime its texts were written for, one case a line, tab-separated:
//   D  <double bits>  -                 <default text>
//   F  <float bits>   -                 <default text>
//   G  <double bits>  <digits>          <general text with at most that many digits>
// (the default text of a double is its general text with 15 digits)
//   P  <double bits>  <custom pattern>  <text>
//   C  <double bits>  <composite>       <text, the value as argument 0>
//   c  <float bits>   <composite>       <text, the value as argument 0>
// Bits are hexadecimal, so every value is exact whatever reads it. Texts never hold a tab.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Text;

static class NumberTexts {
    static readonly string[] Patterns = { "0", "#0", "#0.0", "#0.00", "0000", "0%", "#.00", "$0 pts" };
    static readonly string[] Composites = { "{0}", "{0,5}", "{0,-5}", "{0:0.00}", "{0,8:0.0}", "{0,-8:#0.0}", "[{0,3:0%}]", "{0:0000}" };

    static readonly List<double> Doubles = new List<double>();
    static readonly List<float> Floats = new List<float>();

    static void AddDouble(double d) { Doubles.Add(d); Doubles.Add(-d); }
    static void AddFloat(float f) { Floats.Add(f); Floats.Add(-f); }

    static double Next(double d, int steps) {
        long bits = BitConverter.DoubleToInt64Bits(d);
        return BitConverter.Int64BitsToDouble(bits + steps);
    }

    static void Values() {
        // Special values.
        foreach (double d in new[] { 0.0, double.NaN, double.PositiveInfinity, double.MaxValue,
                                     double.Epsilon, 2.2250738585072014e-308 })
            AddDouble(d);
        // Halves and near-halves at the places the patterns round to.
        for (int k = 0; k <= 40; ++k) {
            AddDouble(k + 0.5);
            AddDouble(k + 0.05);
            AddDouble(k + 0.005);
            AddDouble(k + 0.25);
            AddDouble(k + 0.125);
            AddDouble(k + 0.375);
            AddDouble(k / 8.0 + 0.0625);
        }
        foreach (double d in new[] { 1.005, 2.675, 1.115, 0.285, 1.0049999999999999, 0.045, 0.0050, 8.345, 1234.5, 1234.6, 1234.4, 999.5, 99.995, 9.995 })
            AddDouble(d);
        // Ties at the 15th significant digit: 16 digits ending in 5, exactly representable,
        // and their neighbours.
        var rng = new Random(20261224);
        for (int i = 0; i < 120; ++i) {
            long digits = 100000000000000L + (long)(rng.NextDouble() * 899999999999999.0);
            double tie = digits * 10.0 + 5.0;  // 16 digits, exact below 2^53
            for (int scale = 0; scale <= 3; ++scale) {
                double t = tie / Math.Pow(2, scale);  // exact: still a 16-or-more-digit tie or not
                AddDouble(t);
                AddDouble(Next(t, 1));
                AddDouble(Next(t, -1));
            }
        }
        foreach (double d in new[] { 100000000000000.5, 1000000000000005.0, 999999999999999.5, 123456789012345.5, 0.5000000000000005 })
            AddDouble(d);
        // Powers of ten and their neighbours, across the range.
        for (int e = -324; e <= 308; ++e) {
            double p = double.Parse("1e" + e, CultureInfo.InvariantCulture);
            AddDouble(p);
            AddDouble(Next(p, 1));
            AddDouble(Next(p, -1));
            if (e % 4 == 0) AddDouble(9.999999999999995 * p);
        }
        // The short notation's thresholds: amounts near each unit, divided as the game does.
        for (int u = 0; u <= 12; ++u) {
            double unit = Math.Pow(1000, u);
            foreach (double m in new[] { 999.4, 999.5, 999.6, 999.94, 999.95, 999.96, 99.995, 99.994, 100.05, 100.049, 100.96, 1.005, 1.235, 12.345, 123.45 }) {
                double amount = m * unit;
                for (int i = 0; i < u; ++i) amount /= 1000.0;
                AddDouble(amount);
                AddDouble(m * unit);
            }
        }
        // Values with few decimals, as balances and multipliers have, and random bits.
        for (int i = 0; i < 400; ++i) {
            AddDouble(Math.Round(rng.NextDouble() * Math.Pow(10, rng.Next(0, 18)), rng.Next(0, 4)));
            AddDouble(rng.Next(0, 1000) / Math.Pow(10, rng.Next(0, 6)));
            byte[] bytes = new byte[8];
            rng.NextBytes(bytes);
            double any = BitConverter.ToDouble(bytes, 0);
            if (!double.IsNaN(any)) Doubles.Add(any);
        }
        // Floats: the game's multipliers and sums, boundaries of the plain form, random bits.
        foreach (float f in new[] { 0f, float.NaN, float.PositiveInfinity, float.MaxValue, float.Epsilon,
                                    3.3f, 0.1f, 0.3f, 2.5f, 1.5f, 1e7f, 9999999f, 1234567f, 12345678f, 16777216f,
                                    1e20f, 1e-5f, 0.0001f, 0.05f * 3 * 100, 1.0f / 3.0f, 15.000001f })
            AddFloat(f);
        for (int e = -45; e <= 38; ++e) {
            float p = float.Parse("1e" + e, CultureInfo.InvariantCulture);
            AddFloat(p);
            AddFloat(1.5f * p);
        }
        for (int i = 0; i < 400; ++i) {
            AddFloat((float)(rng.Next(0, 100000) / Math.Pow(10, rng.Next(0, 6))));
            AddFloat((float)(rng.NextDouble() * 10.0));
            byte[] bytes = new byte[4];
            rng.NextBytes(bytes);
            float any = BitConverter.ToSingle(bytes, 0);
            if (!float.IsNaN(any)) Floats.Add(any);
        }
    }

    static string Bits(double d) { return BitConverter.DoubleToInt64Bits(d).ToString("X16"); }
    static string Bits(float f) { return BitConverter.ToInt32(BitConverter.GetBytes(f), 0).ToString("X8"); }

    static void Main(string[] args) {
        CultureInfo.CurrentCulture = CultureInfo.InvariantCulture;
        Values();
        var seen = new HashSet<string>();
        var output = new StringBuilder();
        Action<string> line = text => { if (seen.Add(text)) output.Append(text).Append('\n'); };
        // Patterns on the magnitudes they are used for, and a sample of the others (a pattern
        // writes every digit of the integer part, and tiny values all read 0). Composites take
        // a sample too.
        for (int i = 0; i < Doubles.Count; ++i) {
            double d = Doubles[i];
            string b = Bits(d);
            line("D\t" + b + "\t-\t" + d.ToString());
            foreach (int g in new[] { 3, 7 }) line("G\t" + b + "\t" + g + "\t" + d.ToString("G" + g));
            double size = Math.Abs(d);
            bool usual = (size >= 1e-6 && size < 1e22) || size == 0 || !(size < double.PositiveInfinity);
            if (usual || i % 25 == 0)
                foreach (string p in Patterns) line("P\t" + b + "\t" + p + "\t" + d.ToString(p));
            if (i % 9 == 0 && usual)
                foreach (string c in Composites) line("C\t" + b + "\t" + c + "\t" + string.Format(c, d));
        }
        for (int i = 0; i < Floats.Count; ++i) {
            float f = Floats[i];
            string b = Bits(f);
            line("F\t" + b + "\t-\t" + f.ToString());
            if (i % 9 == 0)
                foreach (string c in Composites) line("c\t" + b + "\t" + c + "\t" + string.Format(c, f));
        }
        File.WriteAllText(args[0], output.ToString(), new UTF8Encoding(false));
    }
}
