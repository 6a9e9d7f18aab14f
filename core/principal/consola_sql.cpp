/*
 * Runs one SQL statement on one database file and tells the user how it went. The silent part,
 * ejecuta, opens the file, refuses statements that return rows and reports through `error`;
 * Ejecuta_Sentencia adds the box, and Auto_Actualiza feeds it line pairs from a file. The
 * confirmation question is only built here, so a caller that wants one must ask it before running
 * anything.
 */
#include "core/principal/consola_sql.h"

#include "core/datos/rutas.h"
#include "core/datos/unidad_trabajo.h"
#include "platform/db/base.h"
#include "platform/files/ficheros.h"
#include "platform/ui/dialogos.h"

#include <QCoreApplication>

namespace consolaSql {

QString preguntaEjecutar(const QString& sentencia, const QString& base) {
    return QStringLiteral("¿Está seguro de ejecutar \n") + sentencia + QStringLiteral(" en ") + base;
}

QString mensajeExito(const QString& sentencia, const QString& base) {
    return sentencia + QStringLiteral(" en ") + base + QStringLiteral(" fue ejecutado con éxito.");
}

bool ejecuta(const QString& sentencia, const QString& base, QString* error) {
    auto falla = [&](const QString& texto) {
        if (error)
            *error = texto;
        return false;
    };
    // What the user types may change anything of any file.
    Basico::UnidadTrabajo::sueltaConexion();
    db::Base b(ficheros::buscaNombre(Basico::Ruta_Fichero(base)));
    if (!b.estaAbierta())
        return falla(b.ultimoError());
    // Asked before running: a statement that returns rows (a SELECT, a
    // DELETE ... RETURNING) is refused with nothing done.
    const std::optional<bool> filas = b.devuelveFilas(sentencia);
    // No value means the engine could not tell, which is a failure and not a "no"; it must be
    // ruled out before `*filas` is read.
    if (!filas)
        return falla(b.ultimoError());
    if (*filas)
        return falla(QStringLiteral("No se puede ejecutar una consulta de selección: la instrucción devuelve filas."));
    if (!b.ejecuta(sentencia))
        return falla(b.ultimoError());
    return true;
}

void Ejecuta_Sentencia(const QString& sentencia, const QString& base) {
    QString error;
    if (ejecuta(sentencia, base, &error))
        ui::dialogos().mensaje(mensajeExito(sentencia, base), ui::Icono::Informacion);
    else
        ui::dialogos().mensaje(error, ui::Icono::Aviso);
}

void Auto_Actualiza() {
    if (!Basico::existeEnDatos(kFicheroAuto))
        return;
    const QString ruta = Basico::rutaExistente(kFicheroAuto);
    QString texto = ficheros::leeTexto(ruta);
    // Otherwise a carriage return would stay at the end of each database name and statement after
    // the split.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lineas = texto.split(u'\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast();  // the line break that ends the file
    // Pairs go strictly by position, so a blank line between two pairs would shift all that
    // follow. An odd last line runs with an empty statement, and a failed pair does not stop the
    // next.
    for (qsizetype i = 0; i < lineas.size(); i += 2) {
        const QString base = lineas.at(i);
        const QString sentencia = i + 1 < lineas.size() ? lineas.at(i + 1) : QString();
        Ejecuta_Sentencia(sentencia, base);
        QCoreApplication::processEvents();
    }
    // Reached whatever the outcome of the statements: a failed one is reported in its box and not
    // kept for another run.
    ficheros::borra(ruta);
}

}  // namespace consolaSql
