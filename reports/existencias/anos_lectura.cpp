#include "reports/existencias/anos_lectura.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/rutas.h"
#include "platform/files/ficheros.h"

namespace existencias {

namespace {

QString alias(int ano) { return QStringLiteral("a%1").arg(ano); }

}  // namespace

AnosLectura::AnosLectura(db::Base& base) : m_base(base) {
    // The folder is listed once: a year made meanwhile is read next time.
    m_existentes = Basico::anosConBase(Basico::Primer_Ano(), Basico::anoActual() + 1);
}

bool AnosLectura::existe(int ano) const { return m_existentes.contains(ano); }

QString AnosLectura::tabla(int ano, const QString& nombre) { return alias(ano) + u'.' + nombre; }

bool AnosLectura::prepara(int ano, int anteriores) {
    const int desde = ano - anteriores;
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

}  // namespace existencias
