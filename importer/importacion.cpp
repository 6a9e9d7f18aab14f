#include "importer/importacion.h"

#include "importer/menu_importacion.h"
#include "importer/pasos.h"

#include "platform/db/base.h"
#include "platform/db/claves.h"
#include "platform/db/funciones_sqlite.h"
#include "platform/db/texto_es.h"
#include "platform/db/tipo_declarado.h"
#include "platform/db/transaccion.h"
#include "platform/vb/fechas.h"
#include "platform/vb/numeros.h"
#include "platform/vb/tecleado.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>
#include <sqlite3.h>

namespace vertula {

QString Informe_Importacion::mensajeFinal() const {
    return rechazos.isEmpty() ? kFinSinErrores : kFinConErrores;
}

int Devuelve_Columna_Maxima(const QList<Campo_Definido>& campos) {
    int m = 1;
    for (const Campo_Definido& c : campos)
        m = std::max(m, c.Columna);
    return m;
}

namespace {

// A field with the column it writes, resolved once per run.
struct Destino {
    const Campo_Definido* campo = nullptr;
    QString nombre;         // column name as the file spells it
    QString sql;            // quoted
    db::Columna columna;
    bool claveIndexada = false;  // a text key with its key column
};

bool esEntera(db::TipoJet t) {
    return t == db::TipoJet::Long || t == db::TipoJet::Int || t == db::TipoJet::Byte || t == db::TipoJet::Counter ||
           t == db::TipoJet::YesNo;
}

// The value a cell gives a column, or the reason it cannot hold it.
struct Valor {
    QVariant valor;
    QString motivo;  // empty when the value is good
};

Valor numeroDe(const hoja::Celda& celda, const QString& texto, const db::Columna& col) {
    double n = 0.0;
    if (celda.esNumero()) {
        n = celda.numero();
    } else if (!texto.trimmed().isEmpty()) {
        const std::optional<double> leido = vb::LeeTecleado(texto, std::nullopt);
        if (!leido)
            return {{}, QStringLiteral("no es un número")};
        n = *leido;
    }
    if (!std::isfinite(n) || std::fabs(n) >= vb::kMaximoTecleado)
        return {{}, QStringLiteral("no es un número que la columna admita")};
    if (esEntera(col.tipo)) {
        const double r = vb::Round(n);
        double minimo = std::numeric_limits<qint32>::min(), maximo = std::numeric_limits<qint32>::max();
        if (col.tipo == db::TipoJet::Int) {
            minimo = -32768;
            maximo = 32767;
        } else if (col.tipo == db::TipoJet::Byte) {
            minimo = 0;
            maximo = 255;
        }
        if (r < minimo || r > maximo)
            return {{}, QStringLiteral("está fuera de lo que la columna admite")};
        return {qlonglong(r), {}};
    }
    return {n, {}};
}

Valor textoDe(const hoja::Celda& celda, const QString& texto, const db::Columna& col) {
    if (columnaDeFecha(col)) {
        if (texto.isEmpty())
            return {QVariant(), {}};
        QDate dia;
        if (celda.esNumero())  // a date cell of a workbook: days since 30/12/1899
            dia = QDate(1899, 12, 30).addDays(qint64(std::floor(celda.numero())));
        else
            dia = vb::CDateDia(texto);
        if (!dia.isValid())
            return {{}, QStringLiteral("no es una fecha")};
        return {db::textoFecha(dia), {}};
    }
    if (texto.isEmpty())
        return {QStringLiteral(" "), {}};
    const bool conLargo = col.tipo == db::TipoJet::VarChar || col.tipo == db::TipoJet::Char;
    if (conLargo && texto.size() > col.longitud)
        return {{}, QStringLiteral("tiene más de %1 caracteres").arg(col.longitud)};
    return {texto, {}};
}

// A failed statement that concerns only its row (a value the column or a
// constraint refuses), as opposed to one that stops the whole run (the
// disk, the lock).
bool falloDeFila(int codigo) {
    const int primario = codigo & 0xff;
    return primario == SQLITE_CONSTRAINT || primario == SQLITE_MISMATCH || primario == SQLITE_TOOBIG ||
           primario == SQLITE_RANGE;
}

QString lineaRechazo(int fila, const QString& campo, const QString& valor, const QString& motivo) {
    return QStringLiteral("El registro %1 no fue importado porque el valor «%2» del campo %3 %4.")
        .arg(fila)
        .arg(valor, campo, motivo);
}

}  // namespace

Informe_Importacion Vuelca_Datos(const Pedido_Importacion& pedido,
                                 const std::function<void(int fila, int filas)>& progreso) {
    Informe_Importacion inf;
    static const Hoja_Origen sinHoja;
    const Hoja_Origen& hoja = pedido.hoja ? *pedido.hoja : sinHoja;
    if (const QString aviso = Comprueba_Destino(pedido.campos, pedido.base, pedido.tabla); !aviso.isEmpty()) {
        inf.error = aviso;
        return inf;
    }
    db::Base base(pedido.base);
    if (!base.estaAbierta()) {
        inf.error = base.ultimoTexto();
        return inf;
    }
    const QString tabla = base.nombreTabla(pedido.tabla);
    QList<ColumnaDestino> columnas;
    for (const db::InfoColumna& i : base.columnas(tabla))
        columnas.append({i.nombre, db::columnaDeclarada(i.nombre, i.tipo)});
    if (tabla.isEmpty() || columnas.isEmpty()) {
        inf.error = base.ultimoTexto();
        return inf;
    }
    QStringList conClave;
    for (const db::ClavesTabla& c : db::clavesDe(base))
        if (db::pliega(c.tabla) == db::pliega(tabla))
            for (const QString& col : c.columnas)
                conClave << db::pliega(col);

    QList<Destino> destinos;
    for (const Campo_Definido& f : pedido.campos) {
        const ColumnaDestino* c = buscaColumna(columnas, f.Nombre);
        Destino d{&f, c->nombre, db::comillas(c->nombre), c->tipo, false};
        d.claveIndexada = f.esTexto() && conClave.contains(db::pliega(c->nombre));
        destinos.append(d);
    }
    // The constant assignments, with their targets checked.
    struct AsignacionSql {
        QString sql;  // "\"Destino\" = ..."
        QVariant valor;  // bound when the source is a number
    };
    QList<AsignacionSql> asignaciones;
    for (const QString& linea : pedido.asignaciones) {
        const std::optional<Asignacion> a = leeAsignacion(linea);
        if (!a)
            continue;
        const ColumnaDestino* destino = buscaColumna(columnas, a->destino);
        const Destino* origen = nullptr;
        for (const Destino& d : destinos)
            if (d.campo->Nombre == a->origen)
                origen = &d;
        if (!origen && !vb::IsNumeric(a->origen))
            continue;  // neither a field nor a number: not applied, as the definition file intends
        if (!destino) {
            inf.avisos << QStringLiteral("La asignación «%1» no se aplicó: la tabla %2 no tiene la columna %3.")
                              .arg(linea, tabla, a->destino);
            continue;
        }
        if (origen)
            asignaciones.append({db::comillas(destino->nombre) + QStringLiteral(" = ") + origen->sql, {}});
        else
            asignaciones.append({db::comillas(destino->nombre) + QStringLiteral(" = ?"), vb::CDbl(a->origen)});
    }
    QString sqlAsignaciones;
    db::Parametros valoresAsignaciones;
    for (const AsignacionSql& a : asignaciones) {
        sqlAsignaciones += (sqlAsignaciones.isEmpty() ? QString() : QStringLiteral(", ")) + a.sql;
        if (a.valor.isValid())
            valoresAsignaciones << a.valor;
    }
    if (!sqlAsignaciones.isEmpty())
        sqlAsignaciones = QStringLiteral("UPDATE ") + db::comillas(tabla) + QStringLiteral(" SET ") + sqlAsignaciones +
                          QStringLiteral(" WHERE rowid = ?");

    db::Transaccion unidad(base);
    if (!unidad.activa()) {
        inf.error = unidad.inicio().texto;
        return inf;
    }
    const QString t = db::comillas(tabla);
    // The highest number of each counter so far.
    QList<qint64> contadores(destinos.size(), 0);
    for (int i = 0; i < destinos.size(); ++i) {
        const Destino& d = destinos.at(i);
        if (!d.campo->esContador())
            continue;
        qint64 maximo = 0;
        bool ok = true;
        if (!columnaDeTexto(d.columna)) {
            // A number column: its maximum within the counter's 32 bits.
            const quint64 antes = base.contadorFallos();
            const QVariant v = base.consultaValor(QStringLiteral("SELECT MAX(") + d.sql + QStringLiteral(") FROM ") + t +
                                                  QStringLiteral(" WHERE ") + d.sql +
                                                  QStringLiteral(" BETWEEN -2147483648 AND 2147483647"));
            ok = base.contadorFallos() == antes;
            maximo = v.isValid() ? std::max<qint64>(0, qint64(vb::Round(v.toDouble()))) : 0;
        } else
            ok = base.paraCada(QStringLiteral("SELECT ") + d.sql + QStringLiteral(" FROM ") + t +
                                          QStringLiteral(" WHERE ") + d.sql + QStringLiteral(" IS NOT NULL"),
                                      {}, [&](const db::Cursor& c) {
                                          const QVariant v = c.valor(0);
                                          const double n = v.typeId() == QMetaType::QString ? vb::Val(v.toString())
                                                                                            : v.toDouble();
                                          if (n >= std::numeric_limits<qint32>::min() &&
                                              n <= std::numeric_limits<qint32>::max())
                                              maximo = std::max(maximo, qint64(vb::Round(n)));
                                      });
        if (!ok) {
            inf.error = base.ultimoTexto();
            return inf;
        }
        contadores[i] = maximo;
    }

    const int m = Devuelve_Columna_Maxima(pedido.campos);
    // The statements of the run are built once (the connection prepares
    // each once): the insert of a new record, the lookup for each set of
    // key fields that hold a value, the change of a found record for each
    // set of fields that change. The lookup reads back what a found record
    // holds in the fields that replace it (with the key form of a text
    // key), so that it is given only what changes: a text written again as
    // it was would still run the triggers of its key and of the trigram
    // index.
    // A text column with a key column gets its key written beside it, so
    // the connection's trigger finds the key right and leaves the row.
    QList<bool> conClaveJ(destinos.size());
    for (int j = 0; j < destinos.size(); ++j)
        conClaveJ[j] = conClave.contains(db::pliega(destinos.at(j).nombre));
    auto claveDe = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant(db::pliega(v.toString())); };
    QString columnasAlta, marcasAlta;
    {
        QStringList cols, marcas;
        for (const Destino& d : destinos) {
            cols << d.sql;
            marcas << QStringLiteral("?");
        }
        for (int j = 0; j < destinos.size(); ++j)
            if (conClaveJ.at(j)) {
                cols << db::comillas(db::columnaClave(destinos.at(j).nombre));
                marcas << QStringLiteral("?");
            }
        columnasAlta = cols.join(u',');
        marcasAlta = QStringLiteral("(") + marcas.join(u',') + QStringLiteral(")");
    }
    // The insert of `filas` new records at once.
    QHash<int, QString> sqlAltas;
    auto sqlAlta = [&](int filas) -> const QString& {
        auto it = sqlAltas.find(filas);
        if (it == sqlAltas.end()) {
            QStringList valores(filas, marcasAlta);
            it = sqlAltas.insert(filas, QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + columnasAlta +
                                            QStringLiteral(") VALUES ") + valores.join(u','));
        }
        return *it;
    };
    QList<int> cambiables, reemplazos, clavesJ;  // positions in destinos
    QString leidos = QStringLiteral("rowid");
    for (int j = 0; j < destinos.size(); ++j) {
        const Destino& d = destinos.at(j);
        if (d.campo->esContador() || d.campo->Columna <= 0)
            continue;
        cambiables << j;
        if (d.campo->Clave == 1)
            clavesJ << j;
        if (d.campo->esTexto() || d.campo->Modo == 1) {
            reemplazos << j;
            leidos += QStringLiteral(", ") + d.sql;
            if (conClaveJ.at(j))
                leidos += QStringLiteral(", ") + db::comillas(db::columnaClave(d.nombre));
        }
    }
    // A statement for a set of fields (a bit per position in `posiciones`),
    // built the first time that set is met.
    auto porMascara = [&](QHash<quint64, QString>& hechas, quint64 mascara, const QList<int>& posiciones,
                          const auto& partes, const QString& antes, const QString& entre,
                          const QString& despues) -> const QString& {
        auto it = hechas.find(mascara);
        if (it == hechas.end()) {
            QStringList l;
            for (int k = 0; k < posiciones.size(); ++k)
                if (mascara & (quint64(1) << k))
                    l << partes(posiciones.at(k));
            it = hechas.insert(mascara, antes + l.join(entre) + despues);
        }
        return *it;
    };
    QHash<quint64, QString> sqlBusquedas, sqlCambios;
    auto sqlBusqueda = [&](quint64 mascara) -> const QString& {
        return porMascara(
            sqlBusquedas, mascara, clavesJ,
            [&](int j) {
                const Destino& d = destinos.at(j);
                return QStringList{(d.claveIndexada ? db::expresionClave(d.nombre) : d.sql) + QStringLiteral(" = ?")};
            },
            QStringLiteral("SELECT ") + leidos + QStringLiteral(" FROM ") + t + QStringLiteral(" WHERE "),
            QStringLiteral(" AND "), QStringLiteral(" LIMIT 1"));
    };
    auto sqlCambio = [&](quint64 mascara) -> const QString& {
        return porMascara(
            sqlCambios, mascara, cambiables,
            [&](int j) {
                const Destino& d = destinos.at(j);
                QStringList sets{!d.campo->esTexto() && d.campo->Modo != 1
                                     ? d.sql + QStringLiteral(" = COALESCE(") + d.sql + QStringLiteral(", 0) + ?")
                                     : d.sql + QStringLiteral(" = ?")};
                if (conClaveJ.at(j))
                    sets << db::comillas(db::columnaClave(d.nombre)) + QStringLiteral(" = ?");
                return sets;
            },
            QStringLiteral("UPDATE ") + t + QStringLiteral(" SET "), QStringLiteral(", "),
            QStringLiteral(" WHERE rowid = ?"));
    };
    // Whether a stored value is the one the row writes, kind and all.
    auto mismo = [](const QVariant& guardado, const QVariant& nuevo) {
        if (guardado.isNull() || nuevo.isNull())
            return guardado.isNull() && nuevo.isNull();
        if (nuevo.typeId() == QMetaType::QString)
            return guardado.typeId() == QMetaType::QString && guardado.toString() == nuevo.toString();
        const bool numero = guardado.typeId() == QMetaType::LongLong || guardado.typeId() == QMetaType::Double;
        return numero && guardado.toDouble() == nuevo.toDouble();
    };

    // Rejected rows are listed in row order, also when a batch (below) finds
    // a refused row after later rows were listed.
    QList<int> filasRechazadas;
    auto rechaza = [&](int n, const QString& linea) {
        const auto en = std::upper_bound(filasRechazadas.begin(), filasRechazadas.end(), n);
        const qsizetype i = en - filasRechazadas.begin();
        filasRechazadas.insert(i, n);
        inf.rechazos.insert(i, linea);
    };
    // The row values of a new record, its counters numbered in row order.
    auto parametrosAlta = [&](const QList<QVariant>& vals, db::Parametros& params) {
        const qsizetype desde = params.size();
        for (int j = 0; j < destinos.size(); ++j) {
            const Destino& d = destinos.at(j);
            if (d.campo->esContador()) {
                ++contadores[j];
                params << (columnaDeTexto(d.columna) ? QVariant(QString::number(contadores.at(j)))
                                                     : QVariant(contadores.at(j)));
            } else {
                params << vals.at(j);
            }
        }
        for (int j = 0; j < destinos.size(); ++j)
            if (conClaveJ.at(j))
                params << claveDe(params.at(desde + j));
    };
    // New records wait in a batch written by one statement of many rows:
    // each statement that writes the table makes the trigram index write
    // what it holds (its savepoint flushes it), so a statement per row costs
    // many times one per batch. The batch is written before a lookup that
    // could find one of its rows and before any other write, so every row
    // still sees the rows before it; a batch with a refused row is written again row by row, so the
    // refused row alone is left out and the counters number the rest as one
    // by one would. A run with assignments needs each new record's rowid
    // and writes row by row.
    struct Nueva {
        int fila;
        QList<QVariant> valores;
    };
    QList<Nueva> pendientes;
    QSet<QString> clavesPendientes;
    quint64 mascaraPendiente = 0;
    const bool porLotes = sqlAsignaciones.isEmpty();
    // Up to 128 rows, within the parameters a statement takes.
    const int kLote = int(std::clamp<qsizetype>(30000 / std::max<qsizetype>(1, destinos.size() + conClaveJ.count(true)),
                                                1, 128));
    // False when the run fails as a whole (inf.error says why).
    // After a failed insert: whether it concerns its rows only (then
    // tolerated), or the run fails as a whole.
    auto soloDeFilas = [&]() {
        const int codigo = base.ultimoCodigo();
        unidad.toleraFallos();
        if (falloDeFila(codigo))
            return true;
        inf.error = base.ultimoTexto();
        inf.anadidos = inf.actualizados = 0;
        return false;
    };
    auto altaSola = [&](const Nueva& r) {
        db::Parametros params;
        parametrosAlta(r.valores, params);
        if (base.ejecuta(sqlAlta(1), params)) {
            ++inf.anadidos;
            return true;
        }
        if (!soloDeFilas())
            return false;
        for (int j = 0; j < destinos.size(); ++j)
            if (destinos.at(j).campo->esContador())
                --contadores[j];
        rechaza(r.fila, QStringLiteral("El registro %1 no fue importado: %2").arg(r.fila).arg(base.ultimoTexto()));
        return true;
    };
    auto escribePendientes = [&]() {
        for (qsizetype i = 0; i < pendientes.size();) {
            int tam = kLote;
            while (tam > pendientes.size() - i)
                tam /= 2;
            bool bien = false;
            if (tam > 1) {
                const QList<qint64> antes = contadores;
                db::Parametros params;
                for (qsizetype k = i; k < i + tam; ++k)
                    parametrosAlta(pendientes.at(k).valores, params);
                bien = base.ejecuta(sqlAlta(tam), params);
                if (bien)
                    inf.anadidos += tam;
                else if (!soloDeFilas())
                    return false;
                else
                    contadores = antes;
            }
            for (qsizetype k = i; !bien && k < i + tam; ++k)
                if (!altaSola(pendientes.at(k)))
                    return false;
            i += tam;
        }
        pendientes.clear();
        clavesPendientes.clear();
        return true;
    };

    int vacias = 0;
    QStringList textos(destinos.size());
    QList<bool> conValor(destinos.size());
    QList<QVariant> valores(destinos.size()), guardados;
    for (int n = 1;; ++n) {
        if (!hoja.Tiene_Datos_Fila(n, m)) {
            if (++vacias > 30)
                break;
            continue;
        }
        vacias = 0;
        inf.leidas = n;
        if (progreso)
            progreso(n, hoja.filas());
        // The row's values, paired fields only. A number cell of a number
        // field is read as it is: its text is only made for a message.
        for (int j = 0; j < destinos.size(); ++j) {
            const Destino& d = destinos.at(j);
            textos[j].clear();
            conValor[j] = false;
            valores[j].clear();
            if (d.campo->Columna <= 0)
                continue;
            if (!d.campo->esTexto() && hoja.celda(n, d.campo->Columna).esNumero())
                conValor[j] = true;
            else
                conValor[j] = !(textos[j] = hoja.Lee_Celda(n, d.campo->Columna)).isEmpty();
        }
        auto textoDeCelda = [&](int j) {
            return textos.at(j).isEmpty() && conValor.at(j) ? hoja.Lee_Celda(n, destinos.at(j).campo->Columna)
                                                            : textos.at(j);
        };
        QString rechazo;
        for (int j = 0; j < destinos.size() && rechazo.isEmpty(); ++j) {
            const Campo_Definido& f = *destinos.at(j).campo;
            if (f.Columna > 0 && f.Requerido == 1 && !conValor.at(j))
                rechazo = QStringLiteral("El registro %1 no fue importado porque el campo %2 estaba vacío.")
                              .arg(n)
                              .arg(f.Descripcion);
        }
        for (int j = 0; j < destinos.size() && rechazo.isEmpty(); ++j) {
            const Destino& d = destinos.at(j);
            if (d.campo->esContador())
                continue;
            const bool emparejado = d.campo->Columna > 0;
            const hoja::Celda vacia;
            const hoja::Celda& celda = emparejado ? hoja.celda(n, d.campo->Columna) : vacia;
            const Valor v = d.campo->esTexto() ? textoDe(celda, textos.at(j), d.columna)
                                               : numeroDe(celda, textos.at(j), d.columna);
            if (!v.motivo.isEmpty())
                rechazo = lineaRechazo(n, d.campo->Descripcion, textoDeCelda(j), v.motivo);
            valores[j] = v.valor;
        }
        if (!rechazo.isEmpty()) {
            rechaza(n, rechazo);
            continue;
        }
        // The lookup by the key fields that hold a value.
        quint64 mascara = 0;
        db::Parametros claves;
        for (int k = 0; k < clavesJ.size(); ++k) {
            const int j = clavesJ.at(k);
            if (!conValor.at(j))
                continue;
            mascara |= quint64(1) << k;
            claves << (destinos.at(j).claveIndexada ? QVariant(db::pliega(valores.at(j).toString())) : valores.at(j));
        }
        // The row's keys as a lookup compares them: a text folded (so a
        // text column compared byte for byte only flushes the batch sooner).
        QString tupla;
        for (int k = 0; k < clavesJ.size(); ++k)
            if (mascara & (quint64(1) << k)) {
                const int j = clavesJ.at(k);
                const QString v = valores.at(j).toString();
                tupla += (destinos.at(j).campo->esTexto() ? db::pliega(v) : v) + QChar(0x1f);
            }
        if (!pendientes.isEmpty() && mascara != 0 &&
            (mascara != mascaraPendiente || clavesPendientes.contains(tupla)) && !escribePendientes())
            return inf;
        qint64 fila = 0;
        guardados.clear();
        if (mascara != 0) {
            const bool leido = base.paraCada(sqlBusqueda(mascara), claves, [&](const db::Cursor& c) {
                fila = c.valor(0).toLongLong();
                for (int i = 1; i < c.columnas(); ++i)
                    guardados << c.valor(i);
                return false;
            });
            if (!leido) {
                inf.error = base.ultimoTexto();
                return inf;
            }
        }
        const bool encontrado = fila != 0;
        if (!encontrado && porLotes) {
            if (pendientes.isEmpty())
                mascaraPendiente = mascara;
            else if (mascara != mascaraPendiente && !escribePendientes())
                return inf;
            if (pendientes.isEmpty())
                mascaraPendiente = mascara;
            pendientes.append({n, valores});
            clavesPendientes.insert(tupla);
            if (pendientes.size() >= kLote && !escribePendientes())
                return inf;
            continue;
        }
        // A row of one statement is whole or not at all by itself; a row
        // with assignments (two statements) gets a savepoint.
        std::optional<db::Transaccion> paso;
        if (!sqlAsignaciones.isEmpty())
            paso.emplace(base);
        bool bien = !paso || paso->activa();
        if (bien && encontrado) {
            // A record found gets its paired fields only, those that change.
            quint64 cambian = 0;
            db::Parametros params;
            for (int k = 0, leida = 0; k < cambiables.size(); ++k) {
                const int j = cambiables.at(k);
                bool igual = false;
                if (reemplazos.contains(j)) {
                    igual = mismo(guardados.value(leida++), valores.at(j));
                    if (conClaveJ.at(j))
                        igual = igual && mismo(guardados.value(leida++), claveDe(valores.at(j)));
                }
                if (igual)
                    continue;
                cambian |= quint64(1) << k;
                params << valores.at(j);
                if (conClaveJ.at(j))
                    params << claveDe(valores.at(j));
            }
            if (cambian != 0) {
                // The batch first: the table sees its writes in row order,
                // so a constraint across rows refuses the row it would
                // refuse one by one.
                if (!escribePendientes())
                    return inf;
                params << fila;
                bien = base.ejecuta(sqlCambio(cambian), params);
            }
        } else if (bien) {
            db::Parametros params;
            parametrosAlta(valores, params);
            bien = base.ejecuta(sqlAlta(1), params);
            if (bien)
                fila = base.ultimoId();
        }
        if (bien && !sqlAsignaciones.isEmpty())
            bien = base.ejecuta(sqlAsignaciones, db::Parametros(valoresAsignaciones) << fila);
        if (bien && paso) {
            const db::Resultado r = paso->commit();
            bien = r.ok;
        }
        if (!bien) {
            const int codigo = base.ultimoCodigo();
            const QString texto = base.ultimoTexto();
            if (paso) {
                paso->toleraFallos();
                paso->rollback();
            } else {
                unidad.toleraFallos();
            }
            if (!falloDeFila(codigo)) {
                inf.error = texto;
                inf.anadidos = inf.actualizados = 0;
                return inf;
            }
            // A new record not stored gives its numbers back.
            if (!encontrado)
                for (int j = 0; j < destinos.size(); ++j)
                    if (destinos.at(j).campo->esContador())
                        --contadores[j];
            rechaza(n, QStringLiteral("El registro %1 no fue importado: %2").arg(n).arg(texto));
            continue;
        }
        ++(encontrado ? inf.actualizados : inf.anadidos);
    }
    if (!escribePendientes())
        return inf;
    const db::Resultado r = unidad.commit();
    if (!r.ok) {
        inf.error = r.texto;
        inf.anadidos = inf.actualizados = 0;
        return inf;
    }
    inf.ok = true;
    return inf;
}

}  // namespace vertula

namespace vertula {

QString Comprueba_Destino(const QList<Campo_Definido>& campos, const QString& ruta, const QString& tabla) {
    if (tablaVedada(tabla))
        return kAvisoTablaVedada.arg(tabla);
    if (!QFileInfo(ruta).isFile())
        return QStringLiteral("No se encuentra la base de datos %1.").arg(ruta);
    db::Base base(ruta);
    if (!base.estaAbierta())
        return QStringLiteral("No se puede abrir la base de datos %1: %2").arg(ruta, base.ultimoTexto());
    const QString nombre = base.nombreTabla(tabla);
    if (nombre.isEmpty())
        return QStringLiteral("La tabla %1 no existe en la base de datos %2.").arg(tabla, ruta);
    if (tablaVedada(nombre))
        return kAvisoTablaVedada.arg(nombre);
    QList<ColumnaDestino> columnas;
    for (const db::InfoColumna& i : base.columnas(nombre))
        columnas.append({i.nombre, db::columnaDeclarada(i.nombre, i.tipo)});
    return compruebaCamposEnTabla(campos, columnas, nombre);
}

}  // namespace vertula
