#pragma once

/**
 * What the engines read from the application settings when they format a
 * value: "CapitalLetterHash" per type and "CksumConformPosix". The settings
 * implement it and register themselves with SetCurrent(); until then the
 * built-in defaults answer (capitals for ids 0 to 5, POSIX cksum on).
 *
 * The flags are read without a lock, as values are formatted on worker
 * threads; they change only on the GUI thread while no worker runs.
 */
class HashSettings {
 public:
  virtual ~HashSettings() = default;
  virtual bool IsCapitalLetterHash(int hashType) const = 0;
  virtual bool IsCksumConformPosix() const = 0;

  /** The registered settings, or the defaults. */
  static const HashSettings& Current();
  /** Registers the settings the engines read; null restores the defaults.
   *  The object must outlive its registration. */
  static void SetCurrent(const HashSettings* settings);
  /** The default of "CapitalLetterHash" for a type. */
  static bool DefaultCapitalLetterHash(int hashType) { return hashType >= 0 && hashType <= 5; }
};
