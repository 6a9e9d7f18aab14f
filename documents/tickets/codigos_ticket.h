#pragma once
// Printer control codes of a series: the initialisation sent before a text
// ticket, the drawer opening and the paper cut, and the devices they go to.
//
// A code formula spells bytes: terms joined by " + " (chr(n), one byte
// 0-255, or a text in double quotes), then an optional ";" and a label that
// is never sent. Bytes go out raw; texts of tickets as Windows-1252.
//
// A drawer on a port gets its bytes and CR LF on that port; a drawer that
// hangs on the ticket printer ("Conectado a la impresora") gets the raw
// bytes on the ticket printer itself: its print queue, or its port. The
// cut goes to the drawer's port after a ticket, never to a drawer on the
// printer. Ports are named ports only (platform/ports, Puertos.ini).

#include "platform/ports/puertos.h"

#include <QByteArray>
#include <QString>

namespace tickets {

// One term as bytes.
QByteArray Convierte_Codigo(const QString& termino);
// A stored formula as bytes.
QByteArray Formula_A_Bytes(const QString& formula);

// The ports file every port name is looked up in.
QString ficheroPuertos();
// The port name of a port choice ("COM2 (Serie 2)" -> "COM2").
QString nombrePuerto(const QString& eleccion);
// Bytes to a port choice, through the ports file.
puertos::Resultado enviaAPuerto(const QString& eleccion, const QByteArray& bytes);

struct AjustesSerie;

// Opens the drawer of the series whose settings are given. Nothing to do
// (no drawer code, no port) is a success.
puertos::Resultado abreCajon(const AjustesSerie& ajustes);
// Sends the cut to the drawer port (nothing when the drawer hangs on the
// printer or there is no cut).
puertos::Resultado cortaPapel(const AjustesSerie& ajustes);
// The user's action on a series: its files made, read once, the drawer
// opened.
puertos::Resultado abreCajonDe(const QString& serie);

}  // namespace tickets
