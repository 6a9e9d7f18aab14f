#pragma once
// The tip of the day: a small borderless note inside the main window that
// shows one tip (consejos.h), steps on with "Siguiente" and, with
// "Aceptar", remembers the tip after the one shown and whether tips show at
// start-up (the box "No mostrar consejos al iniciar."). Not modal. Esc
// closes it like the menu's other notes, writing nothing.

#include "core/principal/consejos.h"
#include "platform/files/declaracion_ajustes.h"
#include "platform/ui/teclas.h"

#include <QWidget>

class QCheckBox;
class QLabel;

class frmCon : public QWidget, public ui::ConTeclas {
    Q_OBJECT
public:
    explicit frmCon(QWidget* padre = nullptr);

    // Shows the note (start-up, "C&onsejos", the ribbon).
    static void Muestra();

    // confcon.txt read again and its tip shown (every opening).
    void Carga();
    void Siguiente();
    void Aceptar();

    const consejos::Estado& estado() const { return m_estado; }
    QLabel* lblTitulo() const { return m_titulo; }
    QLabel* lblTexto() const { return m_texto; }
    QCheckBox* chkNoMostrar() const { return m_noMostrar; }
    QLabel* lblSiguiente() const { return m_siguiente; }
    QLabel* lblAceptar() const { return m_aceptar; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void muestraConsejo(QString* aviso = nullptr);

    consejos::Estado m_estado;
    ficheros::LecturaAjustes m_leida;  // what Aceptar may write over
    QLabel* m_titulo = nullptr;
    QLabel* m_texto = nullptr;
    QCheckBox* m_noMostrar = nullptr;
    QLabel* m_siguiente = nullptr;
    QLabel* m_aceptar = nullptr;
};
