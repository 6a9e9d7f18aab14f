#include "workshop/agenda/vistas_agenda.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

namespace agenda {

VistaDiaria componeDiaria(int ano, const QList<CitaDelDia>& citas) {
    VistaDiaria v;
    int color = 1;
    for (const CitaDelDia& c : citas) {
        const FilasDiarias f = filasDiarias(c.hora, c.duracion);
        if (f.avanzaColor)
            color = siguienteColor(color);
        if (f.fila == 0)
            continue;
        QVector<Celda>& rejilla = f.rejilla == 1 ? v.manana : v.tarde;
        Celda& primera = rejilla[f.fila - 1];
        primera.texto = c.nombre;
        primera.id = c.id;
        primera.ano = ano;
        for (int r = f.fila; r < f.fila + f.filas; ++r) {
            Celda& celda = rejilla[r - 1];
            celda.color = kColores[color];
            celda.id = c.id;
            celda.ano = ano;
            if (r != f.fila)
                celda.texto.clear();  // the name stands only in the start row
        }
    }
    return v;
}

QDate lunesDe(const QDate& dia) { return dia.addDays(1 - dia.dayOfWeek()); }

VistaSemanal componeSemanal(const QDate& lunes, const std::array<QList<CitaDelDia>, 7>& citas, int anchoColumna,
                            const std::function<int(const QString&)>& ancho) {
    VistaSemanal v;
    v.lunes = lunes;
    int color = 1;
    for (int i = 0; i < 7; ++i) {
        const QDate dia = lunes.addDays(i);
        v.cabeceras[size_t(i)] = abreviaturaDia(i + 1) + u'-' + dia.toString(QStringLiteral("dd/MM/yyyy"));
        QVector<Celda>& columna = v.dias[size_t(i)];
        columna = QVector<Celda>(96);
        for (const CitaDelDia& c : citas[size_t(i)]) {
            const FilasSemanales f = filasSemanales(c.hora, c.duracion);
            const QStringList trozos = trozosNombre(c.nombre, f.filas, anchoColumna, ancho);
            for (int k = 0; k < f.filas; ++k) {
                Celda& celda = columna[f.fila - 1 + k];
                celda.color = kColores[color];
                celda.texto = trozos.value(k);
                celda.id = c.id;
                celda.ano = dia.year();
            }
            if (f.filas != 0)
                color = siguienteColor(color);
        }
    }
    return v;
}

db::Resultado leeSemana(const QDate& lunes, const QString& tecnico, const QString& cliente,
                        std::array<QList<CitaDelDia>, 7>* citas) {
    db::Resultado primero = db::Resultado::bien();
    for (int i = 0; i < 7; ++i) {
        db::Resultado r = citasDelDia(lunes.addDays(i), tecnico, cliente, &(*citas)[size_t(i)]);
        if (!r && primero)
            primero = r;
    }
    return primero;
}

AjustesAgenda AjustesAgenda::lee() {
    AjustesAgenda a;
    const QString ruta = Basico::rutaExistente(kFicheroAgenda);
    if (!ficheros::existe(ruta))
        return a;
    a.existe = true;
    ficheros::LectorAjustes l(ruta);
    if (!l.abierto())
        return a;
    // Whole lines, so a technician with a comma comes back whole.
    const QStringList lineas = l.leeLineasHastaFin();
    auto numero = [&](int i, int* destino) {
        bool ok = false;
        const int n = lineas.value(i).trimmed().toInt(&ok);
        if (ok)
            *destino = n;
    };
    if (lineas.size() > 0)
        a.tecnico = lineas.at(0).trimmed();
    if (lineas.size() > 1)
        a.vista = lineas.at(1).trimmed();
    numero(2, &a.filaManana);
    numero(3, &a.filaTarde);
    numero(4, &a.filaSemana);
    if (lineas.size() > 5) {
        a.conInicio = true;
        a.alIniciar = vb::Val(lineas.at(5).trimmed()) == 1;
    }
    return a;
}

bool AjustesAgenda::graba() const {
    ficheros::EscritorAjustes e(Basico::Ruta_Fichero(kFicheroAgenda));
    e.imprime(tecnico);
    e.imprime(vista);
    e.imprime(filaManana);
    e.imprime(filaTarde);
    e.imprime(filaSemana);
    e.imprime(alIniciar ? 1 : 0);
    return e.cierra();
}

bool Inicia_Agenda() {
    const AjustesAgenda a = AjustesAgenda::lee();
    return !a.existe || (a.conInicio && a.alIniciar);
}

}  // namespace agenda
