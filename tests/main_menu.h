#pragma once

#include <QStringList>

#include <vector>

// The main window's menu bar as the user sees it: each title with its items, in order.
struct MenuEntry {
  const char* title;
  QStringList items;
};

inline const std::vector<MenuEntry>& MainMenu() {
  static const std::vector<MenuEntry> entries = {
      {"&File", {"Print", "Exit"}},
      {"&External LPS Calculation",
       {"Perhitungan Coverage Area Vertikal", "Perhitungan Coverage Area Horisontal",
        "Perhitungan Jarak Sambar Petir dan Sudut Proteksi", "Perhitungan Early Streamer"}},
      {"&Internal LPS Calculation",
       {"Indeks Perlindungan Petir NFPA 780", "Indeks Perlindungan Petir PUIPP"}},
      {"&Reference",
       {"IEC International Electro Comitee", "NFPA 780 National Fire Protection Association",
        "PUIL 2000 Peraturan Umum Instalasi Listrik",
        "PUIPP Peraturan Umum Instalasi Penangkal Petir "}},
      {"&Help", {}},
  };
  return entries;
}
