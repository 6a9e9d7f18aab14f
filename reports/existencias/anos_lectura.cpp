/*
 * Lets stock queries read the yearly files through one connection, each year under its own alias.
 * prepara moves the window of attached years, and tieneTablas and lineasDelArticulo then address a
 * year by that alias, so prepara comes first. It also returns true for a year without a file, so
 * existe has to tell whether there is anything to query.
 */
#include "reports/existencias/anos_lectura.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "documents/documento/tablas_documento.h"
#include "platform/files/ficheros.h"

namespace existencias {

namespace {

QString alias(int ano) { return tablas::alias(ano); }

}  // namespace

AnosLectura::AnosLectura(db::Base& base) : m_base(base) {
    // The folder is listed once: a year made meanwhile is read next time.
    m_existentes = Basico::anosConBase(Basico::Primer_Ano(), Basico::anoActual() + 1);
}

bool AnosLectura::existe(int ano) const { return m_existentes.contains(ano); }

QString AnosLectura::tabla(int ano, const QString& nombre) { return alias(ano) + u'.' + nombre; }

bool AnosLectura::prepara(int ano, int anteriores) {
    const int desde = ano - anteriores;
    // The window kept is always four years, whatever anteriores is: for 2026, 2023 to 2026 stay
    // attached and can be reused by the next call.
    for (auto it = m_adjuntos.begin(); it != m_adjuntos.end();) {
        if (*it < ano - 3 || *it > ano) {
            // A detach that fails only keeps a file open longer.
            (void)m_base.separa(alias(*it));
            it = m_adjuntos.erase(it);
        } else {
            ++it;
        }
    }
    for (int y = ano; y >= desde; --y) {
        if (m_adjuntos.count(y) || !existe(y))
            continue;
        const QString nombre = Basico::nombreBaseAno(y);
        const bool adjuntado = m_base.adjunta(ficheros::buscaNombre(Basico::Ruta_Fichero(nombre)), alias(y));
        // Recorded before the schema read, so that a file which attaches but cannot be read is
        // still detached by a later call.
        if (adjuntado)
            m_adjuntos.insert(y);
        // Attaching reads nothing yet: the schema read proves the file is a database.
        if (!adjuntado || !m_base.consultaValor(QStringLiteral("SELECT count(*) FROM ") + alias(y) +
                                                QStringLiteral(".sqlite_master"))
                               .isValid()) {
            m_resultado = db::Resultado::de(m_base, QStringLiteral("No se pudo leer %1").arg(nombre));
            return false;
        }
    }
    return true;
}

bool tieneTablas(db::Base& base, int ano, documentos::Tipo tipo) {
    return tablas::existe(base, alias(ano), tablas::nombre(QStringLiteral("Det"), tipo)) &&
           tablas::existe(base, alias(ano), tablas::nombre(QStringLiteral("Gral"), tipo));
}

QString lineasDelArticulo(int ano, documentos::Tipo tipo, const QString& concepto, const QDate& primero,
                          const QDate& ultimo, db::Parametros& valores) {
    const QString esquema = alias(ano);
    // In SQLite a CROSS JOIN keeps the left table as the outer one, so a long period starts from
    // the lines; a plain JOIN leaves the order to the planner. 1 January to 1 February is 31 days
    // and still a plain JOIN.
    const QString enlace = primero.daysTo(ultimo) > 31 ? QStringLiteral(" d CROSS JOIN ") : QStringLiteral(" d JOIN ");
    // Appended in the order of the three question marks below. The upper limit is the day after
    // ultimo, exclusive, so a Fecha with a time on the last day still counts.
    valores << concepto << primero.toString(QStringLiteral("yyyy-MM-dd"))
            << ultimo.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    // In SQL a NULL never equals a NULL, so without ifnull the lines of a document with no series
    // would lose their header.
    return QStringLiteral(" FROM ") + tablas::en(esquema, tablas::nombre(QStringLiteral("Det"), tipo)) + enlace +
           tablas::en(esquema, tablas::nombre(QStringLiteral("Gral"), tipo)) +
           QStringLiteral(" g ON g.Numero = d.Numero AND ifnull(g.Serie, '') = ifnull(d.Serie, '')"
                          " WHERE d.Concepto = ? AND g.Fecha >= ? AND g.Fecha < ?");
}

}  // namespace existencias
